/*
 * Clips horizontal runs to the surface and writes them into the pixel buffer, as ink colour or as
 * flipped RGB bits, while growing the touched rectangle.
 */
#include "platform/span_painter.h"

#include <algorithm>

#include "platform/copy_on_write.h"

namespace velmora {
namespace {

constexpr Pixel kRgbBits = 0x00FFFFFFu;

// Every write below also sets the alpha byte: flood fill marks the pixels of its region by
// clearing it, and painting the region is what restores it.
void copyRun(Pixel* row, int left, int right, int y, const Ink& ink) {
  if (!ink.hatch) {
    std::fill(row + left, row + right, ink.colour);
    return;
  }
  // The hatch repeats every 8 pixels from the surface's origin, not the run's start, so separate
  // runs join up: x = 10 tests bit 2.
  const unsigned mask = ink.hatch[y & 7];
  for (int x = left; x < right; ++x) {
    row[x] = (mask >> (x & 7) & 1u) ? ink.colour : row[x] | kOpaque;
  }
}

void invertRun(Pixel* row, int left, int right, int y, const Ink& ink) {
  if (!ink.hatch) {
    for (int x = left; x < right; ++x) row[x] = (row[x] ^ kRgbBits) | kOpaque;
    return;
  }
  const unsigned mask = ink.hatch[y & 7];
  for (int x = left; x < right; ++x) {
    // Pixels in the hatch's gaps flip nothing but still get their alpha set.
    const Pixel flip = (mask >> (x & 7) & 1u) ? kRgbBits : 0u;
    row[x] = (row[x] ^ flip) | kOpaque;
  }
}

}  // namespace

SpanPainter::SpanPainter(std::shared_ptr<PixelBuffer>& pixels, DrawMode mode)
    : pixels_(pixels), width_(pixels->width()), height_(pixels->height()), mode_(mode) {}

void SpanPainter::paint(int y, int left, int right, const Ink& ink) {
  if (!ink.touches || y < 0 || y >= height_) return;
  left = std::max(left, 0);
  right = std::min(right, width_);
  if (left >= right) return;
  // The pointer is kept for later runs, so the buffer must not be replaced or shared again while
  // this painter is in use.
  if (!writable_) writable_ = &ownPixels(pixels_);
  Pixel* row = writable_->row(y);
  if (mode_ == DrawMode::Invert) {
    invertRun(row, left, right, y, ink);
  } else {
    copyRun(row, left, right, y, ink);
  }
  touched_ = touched_.united({left, y, right, y + 1});
}

}  // namespace velmora
