#pragma once

#include <QString>

namespace velmora {

// A number as the pointer read-out shows it: plain decimal digits, as few as tell the value
// apart, never an exponent ("57", "12.5", "-3").
QString plainDecimal(float value);

}  // namespace velmora
