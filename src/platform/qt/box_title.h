#pragma once

#include <QString>

namespace velmora {

// The title of every message box and input box the program shows.
inline QString boxTitle() { return QStringLiteral("Velmora"); }

}  // namespace velmora
