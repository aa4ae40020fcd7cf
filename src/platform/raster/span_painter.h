#pragma once

#include <memory>
#include <vector>

#include "platform/raster/drawing_surface.h"
#include "platform/raster/ink.h"
#include "platform/raster/pixel_buffer.h"
#include "platform/raster/pixel_rect.h"

namespace velmora {

// Applies the draw mode to runs of pixels: copy paints the ink's colour, invert flips the RGB bits
// of each pixel the ink touches. Every drawing operation works out its runs and hands them here.
// Runs are clipped to the surface; the buffer is taken for writing (copied if shared) only when a
// run really lands on it.
class SpanPainter {
 public:
  SpanPainter(std::shared_ptr<PixelBuffer>& pixels, DrawMode mode);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the pixels [left, right) of row y.
  void paint(int y, int left, int right, const Ink& ink) { paint({left, y, right, y + 1}, ink); }
  void paintPixel(int x, int y, const Ink& ink) { paint({x, y, x + 1, y + 1}, ink); }
  void paint(const PixelRect& area, const Ink& ink);
  void paint(const std::vector<PixelRect>& areas, const Ink& ink);

  // The bounding rectangle of every pixel painted so far.
  const PixelRect& touched() const { return touched_; }

 private:
  std::shared_ptr<PixelBuffer>& pixels_;
  PixelBuffer* writable_ = nullptr;
  int width_;
  int height_;
  DrawMode mode_;
  PixelRect touched_;
};

}  // namespace velmora
