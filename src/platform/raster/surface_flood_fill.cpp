#include "platform/raster/copy_on_write.h"
#include "platform/raster/drawing_surface.h"
#include "platform/raster/surface_state.h"

namespace velmora {

PixelRect DrawingSurface::floodFill(double x, double y, Colour colour, FloodMode mode) {
  State& s = *state_;
  const PixelPoint at = s.pixelPoint(x, y);
  const Ink ink = s.interiorInk();
  if (!ink.touches || at.x < 0 || at.y < 0 || at.x >= s.width() || at.y >= s.height()) return {};
  // Decided before the buffer is taken for writing, so that a fill that finds no region leaves
  // a shared buffer shared.
  const Pixel target = pixelFromColour(colour);
  const bool startsOnColour = s.pixels->row(at.y)[at.x] == target;
  if (startsOnColour != (mode == FloodMode::Surface)) return {};
  if (s.drawMode == DrawMode::Copy && !ink.hatch && (mode == FloodMode::Border || ink.colour != target)) {
    // One pass: the region is painted as it is found.
    PixelRect touched;
    for (const PixelRect& block : s.flood.paint(ownPixels(s.pixels), at.x, at.y, colour, mode, ink.colour)) {
      touched = touched.united(block);
    }
    return s.record(touched);
  }
  const auto& region = s.flood.find(ownPixels(s.pixels), at.x, at.y, colour, mode);
  SpanPainter painter = s.painter();
  painter.paint(region, ink);
  return s.record(painter.touched());
}

}  // namespace velmora
