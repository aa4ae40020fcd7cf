#pragma once

#include <memory>
#include <vector>

#include "platform/raster/drawing_surface.h"
#include "platform/raster/flood_region.h"
#include "platform/raster/ink.h"
#include "platform/raster/line_raster.h"
#include "platform/raster/picture_blit.h"
#include "platform/raster/pixel_buffer.h"
#include "platform/raster/span_painter.h"

namespace velmora {

// Everything a DrawingSurface holds, shared by the files that implement its operations.
struct DrawingSurface::State {
  std::shared_ptr<PixelBuffer> pixels;
  Colour backColour = kWhite;
  Colour penColour = kBlack;
  int penWidth = 1;
  LineStyle lineStyle = LineStyle::Solid;
  DrawMode drawMode = DrawMode::Copy;
  Colour fillColour = kBlack;
  FillStyle fillStyle = FillStyle::Transparent;
  FontAttributes font;
  double textX = 0;
  double textY = 0;
  bool autoSize = false;
  double unitsWide = 0;  // 0: no scale of its own, one unit is one pixel
  double unitsHigh = 0;
  PixelRect damage;
  // Scratch kept between operations so that they allocate nothing once grown.
  FloodRegion flood;
  BlitScratch blitScratch;

  int width() const { return pixels->width(); }
  int height() const { return pixels->height(); }
  PixelRect bounds() const { return {0, 0, width(), height()}; }

  // Surface units to whole pixels: scaled, then rounded to the nearest, halves to even.
  int pixelX(double x) const;
  int pixelY(double y) const;
  PixelPoint pixelPoint(double x, double y) const { return {pixelX(x), pixelY(y)}; }
  // The half-open rectangle between two corners.
  PixelRect pixelRect(double x1, double y1, double x2, double y2) const;
  // A length in units as whole pixels, never negative.
  int pixelLengthX(double units) const;
  int pixelLengthY(double units) const;
  double unitsFromPixelsY(int pixels) const;

  SpanPainter painter() { return SpanPainter(pixels, drawMode); }
  Ink penInk() const { return solidInk(penColour); }
  Ink interiorInk() const { return fillInk(fillStyle, fillColour); }

  // A box, ellipse or rounded box with the pen, line style, fill and draw mode.
  PixelRect shape(const PixelRect& box, int cornerWidth, int cornerHeight);
  // Paints a picture; ignores the draw mode.
  PixelRect blit(const Picture& picture, const BlitPlacement& placement);

  // Adds a changed rectangle to the damage and hands it back.
  PixelRect record(const PixelRect& changed) {
    damage = damage.united(changed);
    return changed;
  }
};

}  // namespace velmora
