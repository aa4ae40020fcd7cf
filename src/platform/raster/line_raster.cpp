#include "platform/raster/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/raster/exact_math.h"
#include "platform/raster/pixel_span.h"

namespace velmora {
namespace {

void thinLine(SpanPainter& painter, PixelPoint from, PixelPoint to, bool dotted, const Ink& ink) {
  const std::int64_t dx = std::int64_t(to.x) - from.x;
  const std::int64_t dy = std::int64_t(to.y) - from.y;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t majorDelta = xMajor ? dx : dy;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t steps = std::abs(majorDelta);
  const std::int64_t rise = std::abs(minorDelta);
  const std::int64_t majorStep = majorDelta < 0 ? -1 : 1;
  const std::int64_t minorStep = minorDelta < 0 ? -1 : 1;
  const std::int64_t majorStart = xMajor ? from.x : from.y;
  const std::int64_t minorStart = xMajor ? from.y : from.x;
  const std::int64_t majorSize = xMajor ? painter.width() : painter.height();

  // Only the steps whose major coordinate lies on the surface; a step counts from `from` so that
  // the dots stay where they are whatever the clipping.
  std::int64_t first = 0;
  std::int64_t last = steps;
  if (majorStep > 0) {
    first = std::max(first, -majorStart);
    last = std::min(last, majorSize - 1 - majorStart);
  } else {
    first = std::max(first, majorStart - (majorSize - 1));
    last = std::min(last, majorStart);
  }
  const std::int64_t stride = dotted ? 2 : 1;
  if (dotted && first % 2 != 0) ++first;
  for (std::int64_t i = first; i <= last; i += stride) {
    // The minor offset is i * rise / steps rounded to the nearest, halves away from `from`.
    const std::int64_t offset = steps == 0 ? 0 : floorDiv(2 * i * rise + steps, 2 * steps);
    const std::int64_t major = majorStart + majorStep * i;
    const std::int64_t minor = minorStart + minorStep * offset;
    const int x = int(xMajor ? major : minor);
    const int y = int(xMajor ? minor : major);
    painter.paintPixel(x, y, ink);
  }
}

// The pixels whose centres lie within width / 2 of a segment: a capsule. A centre exactly on its
// edge counts only where the edge faces left, or straight up: counting both sides would make an
// even pen one pixel too thick.
class Capsule {
 public:
  Capsule(PixelPoint from, PixelPoint to, int width)
      : a_(from), b_(to), dx_(std::int64_t(to.x) - from.x), dy_(std::int64_t(to.y) - from.y),
        length2_(dx_ * dx_ + dy_ * dy_), width2_(std::int64_t(width) * width), radius_(width / 2.0) {}

  int reach() const { return int(radius_); }

  // Exact: 4 * distance^2 < width^2, or equal on a counted edge.
  bool contains(std::int64_t x, std::int64_t y) const {
    const std::int64_t px = x - a_.x;
    const std::int64_t py = y - a_.y;
    const std::int64_t along = px * dx_ + py * dy_;
    if (along <= 0) return withinEnd(px, py);
    if (along >= length2_) return withinEnd(x - b_.x, y - b_.y);
    const Int128 cross = Int128(px) * dy_ - Int128(py) * dx_;
    const Int128 distance = 4 * cross * cross;
    const Int128 limit = Int128(width2_) * length2_;
    if (distance != limit) return distance < limit;
    return cross > 0 ? edgeCounts(dy_, -dx_) : edgeCounts(-dy_, dx_);
  }

  // The run of row y inside the capsule, clipped to [0, limit). Estimated in floating point,
  // widened by a pixel, then trimmed with the exact test: the row's part of a convex shape is
  // one run, so trimming from both ends finds it exactly.
  Span row(int y, int limit) const {
    double low = HUGE_VAL;
    double high = -HUGE_VAL;
    auto include = [&](double from, double to) {
      if (from > to) return;
      low = std::min(low, from);
      high = std::max(high, to);
    };
    auto includeDisc = [&](PixelPoint centre) {
      const double rise = double(y) - centre.y;
      const double half2 = radius_ * radius_ - rise * rise;
      if (half2 < 0) return;
      const double half = std::sqrt(half2);
      include(centre.x - half, centre.x + half);
    };
    includeDisc(a_);
    includeDisc(b_);
    const double rise = double(y) - a_.y;
    if (dy_ != 0) {
      // Within the radius of the infinite line, and between the perpendiculars at the ends.
      const double centre = a_.x + rise * double(dx_) / double(dy_);
      const double half = radius_ * std::sqrt(double(length2_)) / std::abs(double(dy_));
      double from = centre - half;
      double to = centre + half;
      if (dx_ != 0) {
        const double atA = a_.x - rise * double(dy_) / double(dx_);
        const double atB = a_.x + (double(length2_) - rise * double(dy_)) / double(dx_);
        from = std::max(from, std::min(atA, atB));
        to = std::min(to, std::max(atA, atB));
      } else if (rise * double(dy_) < 0 || rise * double(dy_) > double(length2_)) {
        from = HUGE_VAL;
      }
      include(from, to);
    } else if (dx_ != 0 && std::abs(rise) <= radius_) {
      include(std::min(a_.x, b_.x), std::max(a_.x, b_.x));
    }
    if (low > high) return {};
    int left = int(std::max(std::ceil(low) - 1, -1.0));
    int right = int(std::min(std::floor(high) + 1, double(limit)));
    left = std::max(left, 0);
    right = std::min(right, limit - 1);
    while (left <= right && !contains(left, y)) ++left;
    while (right >= left && !contains(right, y)) --right;
    return {left, right + 1};
  }

 private:
  // (ox, oy): from an end point to the pixel centre.
  bool withinEnd(std::int64_t ox, std::int64_t oy) const {
    const std::int64_t distance = 4 * (ox * ox + oy * oy);
    if (distance != width2_) return distance < width2_;
    return edgeCounts(ox, oy);
  }

  // (outX, outY) points out of the capsule, across its edge.
  static bool edgeCounts(std::int64_t outX, std::int64_t outY) { return outX < 0 || (outX == 0 && outY < 0); }

  PixelPoint a_;
  PixelPoint b_;
  std::int64_t dx_;
  std::int64_t dy_;
  std::int64_t length2_;
  std::int64_t width2_;
  double radius_;
};

void wideLine(SpanPainter& painter, PixelPoint from, PixelPoint to, int width, const Ink& ink) {
  const Capsule capsule(from, to, width);
  const int top = std::max(std::min(from.y, to.y) - capsule.reach(), 0);
  const int bottom = std::min(std::max(from.y, to.y) + capsule.reach(), painter.height() - 1);
  for (int y = top; y <= bottom; ++y) {
    const Span run = capsule.row(y, painter.width());
    painter.paint(y, run.left, run.right, ink);
  }
}

}  // namespace

void rasterLine(SpanPainter& painter, PixelPoint from, PixelPoint to, int width, bool dotted,
                const Ink& ink) {
  if (width <= 1) {
    thinLine(painter, from, to, dotted, ink);
  } else {
    wideLine(painter, from, to, width, ink);
  }
}

}  // namespace velmora
