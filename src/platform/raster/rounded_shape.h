#pragma once

#include <cstdint>

#include "platform/raster/pixel_span.h"

namespace velmora {

// The one shape behind boxes, ellipses and rounded boxes: the half-open rectangle
// [left, right) x [top, bottom) with each corner cut by a quarter of an ellipse cornerWidth wide
// and cornerHeight high. Corners are clamped to the rectangle, so corners of its full size give
// the inscribed ellipse; a corner size of 0 gives square corners. A pixel belongs to the shape
// when its centre does.
class RoundedShape {
 public:
  RoundedShape(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

  int top() const { return top_; }
  int bottom() const { return bottom_; }
  // The shape's pixels in row y; empty outside its rows.
  Span row(int y) const;

 private:
  // The largest horizontal distance (doubled) of a pixel centre beyond the straight part of the
  // rectangle, in a row whose centre lies `rise` (doubled) beyond it vertically.
  std::int64_t cornerReach(std::int64_t rise) const;

  int left_;
  int top_;
  int right_;
  int bottom_;
  std::int64_t cornerWidth_;
  std::int64_t cornerHeight_;
};

}  // namespace velmora
