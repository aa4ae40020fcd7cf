#include "model/plain_decimal.h"

#include <array>
#include <charconv>

namespace velmora {

QString plainDecimal(float value) {
  // Room for the widest float written out in full: sign, 39 digits, point, 45 decimals.
  std::array<char, 96> text{};
  // Adding zero turns a negative zero into zero, which reads better than "-0".
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value + 0.0f, std::chars_format::fixed);
  return QString::fromLatin1(text.data(), int(result.ptr - text.data()));
}

}  // namespace velmora
