#pragma once

#include <cstdint>

namespace velmora {

// Shape tests are decided with exact integers: squared sizes multiplied together overflow 64 bits
// for shapes that reach far beyond the surface, and a rounding error there would move pixels.
__extension__ using Int128 = __int128;

// Division rounding towards minus infinity; divisor > 0.
constexpr std::int64_t floorDiv(std::int64_t dividend, std::int64_t divisor) {
  const std::int64_t quotient = dividend / divisor;
  return quotient * divisor > dividend ? quotient - 1 : quotient;
}

// Division rounding towards plus infinity; divisor > 0.
constexpr std::int64_t ceilDiv(std::int64_t dividend, std::int64_t divisor) {
  return -floorDiv(-dividend, divisor);
}

}  // namespace velmora
