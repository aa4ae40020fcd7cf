#include "platform/raster/shape_raster.h"

#include <algorithm>
#include <cstdint>

#include "platform/raster/pixel_span.h"
#include "platform/raster/rounded_shape.h"

namespace velmora {
namespace {

RoundedShape insetShape(const PixelRect& box, int inset, int cornerWidth, int cornerHeight) {
  const bool rounded = cornerWidth > 0 && cornerHeight > 0;
  return RoundedShape(box.left + inset, box.top + inset, box.right - inset, box.bottom - inset,
                      rounded ? std::max(cornerWidth - 2 * inset, 0) : 0,
                      rounded ? std::max(cornerHeight - 2 * inset, 0) : 0);
}

// The outline ring of a shape, row by row: the outer shape minus its interior. The interior is
// the outer shape inset by the pen width, further kept at least a pen width away from the outer
// shape's edge horizontally and vertically, so that the ring has no gap however the two shapes
// round.
class Ring {
 public:
  Ring(const PixelRect& box, int cornerWidth, int cornerHeight, int penWidth)
      : outer_(insetShape(box, 0, cornerWidth, cornerHeight)),
        inner_(insetShape(box, penWidth, cornerWidth, cornerHeight)),
        pen_(penWidth) {}

  int top() const { return outer_.top(); }
  int bottom() const { return outer_.bottom(); }
  Span outer(int y) const { return outer_.row(y); }
  Span interior(int y) const {
    const Span outer = outer_.row(y);
    return inner_.row(y)
        .intersected(outer_.row(y - pen_))
        .intersected(outer_.row(y + pen_))
        .intersected({outer.left + pen_, outer.right - pen_});
  }

 private:
  RoundedShape outer_;
  RoundedShape inner_;
  int pen_;
};

// The outline runs of a row on the right or the left side of the shape.
Span sideRun(const Span& outer, const Span& interior, bool rightSide) {
  if (interior.isEmpty()) {
    const int middle = outer.left + (outer.width() + 1) / 2;
    return rightSide ? Span{middle, outer.right} : Span{outer.left, middle};
  }
  return rightSide ? Span{interior.right, outer.right} : Span{outer.left, interior.left};
}

// Walks the outline clockwise from the top: down the right side, then up the left side. Upper
// half rows run left to right, lower half rows right to left. Every other pixel is painted,
// counting the ones off the surface too so the dots do not move when the shape is clipped.
void paintDottedOutline(SpanPainter& painter, const Ring& ring, const Ink& ink) {
  std::int64_t count = 0;
  const std::int64_t middle2 = std::int64_t(ring.top()) + ring.bottom();
  auto walk = [&](int y, bool rightSide) {
    const Span run = sideRun(ring.outer(y), ring.interior(y), rightSide);
    const bool forwards = 2 * std::int64_t(y) + 1 < middle2;
    if (y >= 0 && y < painter.height() && !run.isEmpty()) {
      // Steps j of the run that land on the surface.
      std::int64_t first = forwards ? -std::int64_t(run.left) : std::int64_t(run.right) - painter.width();
      std::int64_t last = forwards ? std::int64_t(painter.width()) - 1 - run.left : std::int64_t(run.right) - 1;
      first = std::max<std::int64_t>(first, 0);
      last = std::min<std::int64_t>(last, run.width() - 1);
      if ((count + first) % 2 != 0) ++first;
      for (std::int64_t j = first; j <= last; j += 2) {
        const int x = int(forwards ? run.left + j : run.right - 1 - j);
        painter.paintPixel(x, y, ink);
      }
    }
    count += std::max(run.width(), 0);
  };
  for (int y = ring.top(); y < ring.bottom(); ++y) walk(y, true);
  for (int y = ring.bottom() - 1; y >= ring.top(); --y) walk(y, false);
}

}  // namespace

void rasterShape(SpanPainter& painter, const PixelRect& box, int cornerWidth, int cornerHeight,
                 const ShapePen& pen, const Ink& interior) {
  if (box.isEmpty()) return;
  const int grow = pen.style == LineStyle::InsideSolid ? 0 : pen.width / 2;
  const PixelRect outer{box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
  const bool rounded = cornerWidth > 0 && cornerHeight > 0;
  const Ring ring(outer, rounded ? cornerWidth + 2 * grow : 0, rounded ? cornerHeight + 2 * grow : 0,
                  pen.width);
  const bool dotted = pen.style == LineStyle::Dotted && pen.width == 1;
  const int top = std::max(ring.top(), 0);
  const int bottom = std::min(ring.bottom(), painter.height());
  for (int y = top; y < bottom; ++y) {
    const Span outline = ring.outer(y);
    const Span inside = ring.interior(y);
    if (inside.isEmpty()) {
      if (!dotted) painter.paint(y, outline.left, outline.right, pen.ink);
      continue;
    }
    if (!dotted) {
      painter.paint(y, outline.left, inside.left, pen.ink);
      painter.paint(y, inside.right, outline.right, pen.ink);
    }
    painter.paint(y, inside.left, inside.right, interior);
  }
  if (dotted) paintDottedOutline(painter, ring, pen.ink);
}

}  // namespace velmora
