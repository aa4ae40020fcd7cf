#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/raster/copy_on_write.h"
#include "platform/raster/drawing_surface.h"
#include "platform/raster/surface_state.h"

namespace velmora {

// The image commands work in place on whole rectangles, a few plain loops over rows that the
// compiler vectorises: they run at about the speed of copying the pixels once.

PixelRect DrawingSurface::invertRect(const PixelRect& rect) {
  State& s = *state_;
  const PixelRect area = rect.intersected(s.bounds());
  if (area.isEmpty()) return {};
  PixelBuffer& pixels = ownPixels(s.pixels);
  const int count = area.width();
  for (int y = area.top; y < area.bottom; ++y) {
    Pixel* row = pixels.row(y) + area.left;
    for (int x = 0; x < count; ++x) row[x] ^= 0x00FFFFFFu;
  }
  return s.record(area);
}

PixelRect DrawingSurface::mirrorHorizontally(const PixelRect& rect) {
  State& s = *state_;
  const PixelRect area = rect.intersected(s.bounds());
  if (area.isEmpty()) return {};
  PixelBuffer& pixels = ownPixels(s.pixels);
  // Each row goes through a copy that stays in the cache, so memory is only ever walked forwards:
  // reversing in place from both ends runs at half the speed on these machines.
  const int count = area.width();
  std::vector<Pixel> copy(static_cast<std::size_t>(count));
  for (int y = area.top; y < area.bottom; ++y) {
    Pixel* row = pixels.row(y) + area.left;
    std::memcpy(copy.data(), row, std::size_t(count) * sizeof(Pixel));
    const Pixel* last = copy.data() + count - 1;
    for (int x = 0; x < count; ++x) row[x] = last[-x];
  }
  return s.record(area);
}

PixelRect DrawingSurface::mirrorVertically(const PixelRect& rect) {
  State& s = *state_;
  const PixelRect area = rect.intersected(s.bounds());
  if (area.isEmpty()) return {};
  PixelBuffer& pixels = ownPixels(s.pixels);
  for (int top = area.top, bottom = area.bottom - 1; top < bottom; ++top, --bottom) {
    Pixel* upper = pixels.row(top) + area.left;
    std::swap_ranges(upper, upper + area.width(), pixels.row(bottom) + area.left);
  }
  return s.record(area);
}

}  // namespace velmora
