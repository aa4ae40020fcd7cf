#pragma once

#include <optional>

#include <QString>

namespace velmora {

// Numbers typed into the size boxes. Blanks, tabs and line feeds are skipped wherever they
// stand; the longest leading number is read (sign, digits, fraction, exponent, or &H / &O with
// hexadecimal or octal digits) and the rest ignored. Text that starts with no number reads 0;
// a number too large for a double reads as infinity.
double leadingNumber(const QString& text);

// The same number, or none when the text starts with no number at all.
std::optional<double> typedNumber(const QString& text);

// A computed size written back into a box: plain decimal with up to 15 significant digits and
// no trailing zeros ("400.39603960396"). Finite values only.
QString boxNumberText(double value);

}  // namespace velmora
