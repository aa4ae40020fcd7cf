#include "platform/raster/span_painter.h"

#include <algorithm>
#include <cstddef>

#include "platform/raster/copy_on_write.h"

namespace velmora {
namespace {

constexpr Pixel kRgbBits = 0x00FFFFFFu;
// Below this many pixels a plain loop beats the set-up of the vectorised one; irregular regions
// are made of thousands of such runs.
constexpr int kShortRun = 8;
// Tall narrow areas (a region's corridors) and scattered small ones touch a new cache line
// every row: the rows and areas a few ahead are asked for early, so several fetches overlap.
constexpr int kAhead = 32;

// Every write below also sets the alpha byte: flood fill marks the pixels of its region by
// clearing it, and painting the region is what restores it.
void copyRun(Pixel* row, int left, int right, int y, const Ink& ink) {
  if (!ink.hatch) {
    if (right - left < kShortRun) {
      for (int x = left; x < right; ++x) row[x] = ink.colour;
    } else {
      std::fill(row + left, row + right, ink.colour);
    }
    return;
  }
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
    const Pixel flip = (mask >> (x & 7) & 1u) ? kRgbBits : 0u;
    row[x] = (row[x] ^ flip) | kOpaque;
  }
}

// The rows of a band lie one after another: each band is taken for writing once and its rows
// are stepped through, which keeps tall narrow areas as cheap as they were on one block.
template <DrawMode mode>
void paintRows(PixelBuffer& pixels, const PixelRect& area, const Ink& ink) {
  const std::size_t width = std::size_t(pixels.width());
  for (int top = area.top; top < area.bottom;) {
    const int bandBottom = std::min(area.bottom, (top | (pixels.bandRows() - 1)) + 1);
    Pixel* row = pixels.writableRowPart(top, area.left, area.right);
    for (int y = top; y < bandBottom; ++y, row += width) {
      if (y + kAhead < area.bottom) __builtin_prefetch(pixels.prefetchAddress(area.left, y + kAhead), 1);
      if constexpr (mode == DrawMode::Invert) {
        invertRun(row, area.left, area.right, y, ink);
      } else {
        copyRun(row, area.left, area.right, y, ink);
      }
    }
    top = bandBottom;
  }
}

template <DrawMode mode>
PixelRect paintAreas(PixelBuffer& pixels, const std::vector<PixelRect>& areas, const Ink& ink) {
  const PixelRect surface{0, 0, pixels.width(), pixels.height()};
  // Plain bounds rather than PixelRect::united: every area painted is non-empty.
  PixelRect touched{surface.right, surface.bottom, surface.left, surface.top};
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (i + kAhead < areas.size()) {
      const PixelRect& next = areas[i + kAhead];
      if (next.top >= 0 && next.top < surface.bottom && next.left >= 0 && next.left < surface.right) {
        __builtin_prefetch(pixels.prefetchAddress(next.left, next.top), 1);
      }
    }
    const PixelRect area = areas[i].intersected(surface);
    if (area.isEmpty()) continue;
    paintRows<mode>(pixels, area, ink);
    touched.left = std::min(touched.left, area.left);
    touched.top = std::min(touched.top, area.top);
    touched.right = std::max(touched.right, area.right);
    touched.bottom = std::max(touched.bottom, area.bottom);
  }
  return touched.isEmpty() ? PixelRect{} : touched;
}

}  // namespace

SpanPainter::SpanPainter(std::shared_ptr<PixelBuffer>& pixels, DrawMode mode)
    : pixels_(pixels), width_(pixels->width()), height_(pixels->height()), mode_(mode) {}

void SpanPainter::paint(const PixelRect& area, const Ink& ink) {
  const PixelRect clipped = area.intersected({0, 0, width_, height_});
  if (!ink.touches || clipped.isEmpty()) return;
  if (!writable_) writable_ = &ownPixels(pixels_);
  if (mode_ == DrawMode::Invert) {
    paintRows<DrawMode::Invert>(*writable_, clipped, ink);
  } else {
    paintRows<DrawMode::Copy>(*writable_, clipped, ink);
  }
  touched_ = touched_.united(clipped);
}

void SpanPainter::paint(const std::vector<PixelRect>& areas, const Ink& ink) {
  if (!ink.touches || areas.empty()) return;
  if (!writable_) writable_ = &ownPixels(pixels_);
  const PixelRect touched = mode_ == DrawMode::Invert ? paintAreas<DrawMode::Invert>(*writable_, areas, ink)
                                                      : paintAreas<DrawMode::Copy>(*writable_, areas, ink);
  touched_ = touched_.united(touched);
}

}  // namespace velmora
