/*
 * Finds the pixels of a row whose centres lie in the shape. row() measures how far the row's
 * centre lies into a corner, and cornerReach() turns that into a horizontal extent. Integer tests
 * decide the edge, so floating-point rounding cannot move it.
 */
#include "platform/raster/rounded_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/exact_math.h"

namespace velmora {

RoundedShape::RoundedShape(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
    : left_(left), top_(top), right_(std::max(left, right)), bottom_(std::max(top, bottom)) {
  cornerWidth_ = std::clamp<std::int64_t>(cornerWidth, 0, right_ - left_);
  cornerHeight_ = std::clamp<std::int64_t>(cornerHeight, 0, bottom_ - top_);
  // With either side 0 both become 0, so row() need test only the height and cornerReach() never
  // divides by 0.
  if (cornerWidth_ == 0 || cornerHeight_ == 0) cornerWidth_ = cornerHeight_ = 0;
}

// Working in doubled coordinates keeps pixel centres (x + 1/2) whole. A centre lies in a corner's
// quarter ellipse when (reach / cornerWidth)^2 + (rise / cornerHeight)^2 <= 1.
std::int64_t RoundedShape::cornerReach(std::int64_t rise) const {
  // A product of four lengths outgrows 64 bits: 100000 to the fourth is 1e20.
  const Int128 w2 = Int128(cornerWidth_) * cornerWidth_;
  const Int128 h2 = Int128(cornerHeight_) * cornerHeight_;
  const Int128 limit = w2 * (h2 - Int128(rise) * rise);
  auto fits = [&](std::int64_t reach) { return Int128(reach) * reach * h2 <= limit; };
  const double ratio = double(rise) / double(cornerHeight_);
  // Only a first guess; the loops below step it to the largest reach that fits.
  auto reach = std::int64_t(double(cornerWidth_) * std::sqrt(std::max(0.0, 1.0 - ratio * ratio)));
  while (fits(reach + 1)) ++reach;
  while (reach > 0 && !fits(reach)) --reach;
  return reach;
}

Span RoundedShape::row(int y) const {
  if (y < top_ || y >= bottom_) return {};
  if (cornerHeight_ == 0) return {left_, right_};
  const std::int64_t centre = 2 * std::int64_t(y) + 1;
  // For top 0, right 10, bottom 10 and corners of 4, row 0 has centre 1 and rise 3; reach is 2 and
  // the span [1, 9).
  const std::int64_t rise = std::max({std::int64_t(0), 2 * std::int64_t(top_) + cornerHeight_ - centre,
                                      centre - (2 * std::int64_t(bottom_) - cornerHeight_)});
  if (rise == 0) return {left_, right_};
  const std::int64_t reach = cornerReach(rise);
  // Centres 2x + 1 from 2 * left + cornerWidth - reach to 2 * right - cornerWidth + reach.
  const auto left = ceilDiv(2 * std::int64_t(left_) + cornerWidth_ - reach - 1, 2);
  const auto right = floorDiv(2 * std::int64_t(right_) - cornerWidth_ + reach - 1, 2) + 1;
  return {int(left), int(right)};
}

}  // namespace velmora
