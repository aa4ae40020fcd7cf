/*
 * Lines and points go through the same rasteriser; the rectangle painted is added to the surface's
 * damage and returned.
 */
#include "platform/raster/drawing_surface.h"
#include "platform/raster/line_raster.h"
#include "platform/raster/surface_state.h"

namespace velmora {

PixelRect DrawingSurface::line(double x1, double y1, double x2, double y2) {
  State& s = *state_;
  SpanPainter painter = s.painter();
  rasterLine(painter, s.pixelPoint(x1, y1), s.pixelPoint(x2, y2), s.penWidth,
             s.lineStyle == LineStyle::Dotted, s.penInk());
  return s.record(painter.touched());
}

PixelRect DrawingSurface::setPoint(double x, double y) {
  State& s = *state_;
  SpanPainter painter = s.painter();
  const PixelPoint at = s.pixelPoint(x, y);
  // Both ends coincide and dotted is passed as false, so the line style has no effect here.
  rasterLine(painter, at, at, s.penWidth, false, s.penInk());
  return s.record(painter.touched());
}

}  // namespace velmora
