#pragma once

#include <cmath>

namespace velmora {

// Coordinates this far off are of no use to a drawing; pulling them in keeps every pixel test
// within exact integer arithmetic.
constexpr double kCoordinateLimit = double(1 << 24);

// A coordinate to the nearest whole pixel, halves to even.
inline int roundToPixel(double value) {
  if (!(value >= -kCoordinateLimit)) value = -kCoordinateLimit;  // also catches NaN
  if (value > kCoordinateLimit) value = kCoordinateLimit;
  return int(std::nearbyint(value));
}

}  // namespace velmora
