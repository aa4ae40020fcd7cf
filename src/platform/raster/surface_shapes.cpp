/*
 * Draws boxes, ellipses and rounded boxes through one rasteriser, told apart only by their corner
 * size. Filled boxes bypass it and paint rows directly. Either way the painted rectangle is
 * recorded as damage.
 */
#include "platform/raster/drawing_surface.h"
#include "platform/raster/shape_raster.h"
#include "platform/raster/surface_state.h"

namespace velmora {

PixelRect DrawingSurface::State::shape(const PixelRect& box, int cornerWidth, int cornerHeight) {
  SpanPainter out = painter();
  rasterShape(out, box, cornerWidth, cornerHeight, ShapePen{penWidth, lineStyle, penInk()}, interiorInk());
  return record(out.touched());
}

PixelRect DrawingSurface::box(double x1, double y1, double x2, double y2) {
  return state_->shape(state_->pixelRect(x1, y1, x2, y2), 0, 0);
}

PixelRect DrawingSurface::filledBox(double x1, double y1, double x2, double y2) {
  // Takes the pen colour, not the fill colour.
  return filledBox(x1, y1, x2, y2, state_->penColour);
}

PixelRect DrawingSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
  State& s = *state_;
  // All interior: the fill style does not apply, the draw mode does.
  const PixelRect box = s.pixelRect(x1, y1, x2, y2);
  SpanPainter painter = s.painter();
  const Ink ink = solidInk(colour);
  // The bottom row and right column are excluded, and a box without area paints nothing.
  for (int y = box.top; y < box.bottom; ++y) painter.paint(y, box.left, box.right, ink);
  return s.record(painter.touched());
}

PixelRect DrawingSurface::ellipse(double left, double top, double right, double bottom) {
  const PixelRect box = state_->pixelRect(left, top, right, bottom);
  // Corners as large as the box leave no straight edges: a 40 by 20 box gets 40 by 20 corners.
  return state_->shape(box, box.width(), box.height());
}

PixelRect DrawingSurface::roundedBox(double left, double top, double right, double bottom,
                                     double cornerWidth, double cornerHeight) {
  State& s = *state_;
  // Each axis has its own scale, so corners equal in units may differ in pixels.
  return s.shape(s.pixelRect(left, top, right, bottom), s.pixelLengthX(cornerWidth), s.pixelLengthY(cornerHeight));
}

}  // namespace velmora
