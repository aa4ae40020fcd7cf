#pragma once

#include "platform/raster/drawing_surface.h"
#include "platform/raster/ink.h"
#include "platform/raster/pixel_rect.h"
#include "platform/raster/span_painter.h"

namespace velmora {

struct ShapePen {
  int width = 1;
  LineStyle style = LineStyle::Solid;
  Ink ink;
};

// Draws the rounded rectangle `box` (see RoundedShape): its outline with the pen and the pixels
// inside the outline with `interior`. The outline is pen.width pixels thick; it lies inside the
// box for LineStyle::InsideSolid and is centred on the box's edge pixels otherwise. A dotted
// pen of width 1 paints every other outline pixel, counted clockwise from the top.
void rasterShape(SpanPainter& painter, const PixelRect& box, int cornerWidth, int cornerHeight,
                 const ShapePen& pen, const Ink& interior);

}  // namespace velmora
