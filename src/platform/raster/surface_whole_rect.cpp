#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/raster/drawing_surface.h"
#include "platform/raster/surface_state.h"

namespace velmora {
namespace {

// The image commands work on whole rectangles with a few plain loops over rows that the compiler
// vectorises: they run at about the speed of copying the pixels once.
//
// Where the rectangle's new pixels come from. Rows whose bands the surface alone holds are
// changed in place (`from` is `to`). Bands still shared with a picture (an undo snapshot,
// selectionBase) are not copied first and changed after: the bands over the rectangle get new
// memory, and the change is written into it in the same pass that copies the pixels around the
// rectangle, one walk over memory instead of two. Bands above and below stay shared. Where bands
// are copied in parts and the rectangle is narrow, its rows are left to bring in the parts under
// it as they are written, and the rest of each row stays where it was until it is wanted.
struct RectSource {
  std::shared_ptr<const PixelBuffer> keep;
  const PixelBuffer* from;
  PixelBuffer* to;

  bool inPlace() const { return from == to; }
};

void copySpan(PixelBuffer& to, const PixelBuffer& from, int y, int left, int right) {
  if (right > left) std::memcpy(to.writableRow(y) + left, from.row(y) + left, std::size_t(right - left) * sizeof(Pixel));
}

RectSource sourceFor(std::shared_ptr<PixelBuffer>& pixels, const PixelRect& area) {
  if (pixels.use_count() == 1 && pixels->ownsRows(area.top, area.bottom)) return {nullptr, pixels.get(), pixels.get()};
  RectSource source{pixels, pixels.get(), nullptr};
  pixels = source.keep->share();
  source.to = pixels.get();
  if (source.to->copiesBandsInParts() && area.width() * 2 < source.to->width()) return source;
  const auto [top, bottom] = source.to->replaceRows(area.top, area.bottom);
  const int width = source.from->width();
  for (int y = top; y < bottom; ++y) {
    if (y < area.top || y >= area.bottom) {
      copySpan(*source.to, *source.from, y, 0, width);
    } else {
      copySpan(*source.to, *source.from, y, 0, area.left);
      copySpan(*source.to, *source.from, y, area.right, width);
    }
  }
  return source;
}

}  // namespace

PixelRect DrawingSurface::invertRect(const PixelRect& rect) {
  State& s = *state_;
  const PixelRect area = rect.intersected(s.bounds());
  if (area.isEmpty()) return {};
  const RectSource source = sourceFor(s.pixels, area);
  const int count = area.width();
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* in = source.from->rowPart(y, area.left, area.right) + area.left;
    Pixel* out = source.to->writableRowPart(y, area.left, area.right) + area.left;
    for (int x = 0; x < count; ++x) out[x] = in[x] ^ 0x00FFFFFFu;
  }
  return s.record(area);
}

PixelRect DrawingSurface::mirrorHorizontally(const PixelRect& rect) {
  State& s = *state_;
  const PixelRect area = rect.intersected(s.bounds());
  if (area.isEmpty()) return {};
  const RectSource source = sourceFor(s.pixels, area);
  // In place, each row goes through a copy that stays in the cache, so memory is only ever walked
  // forwards: reversing in place from both ends runs at half the speed on these machines.
  const int count = area.width();
  std::vector<Pixel> copy(source.inPlace() ? std::size_t(count) : 0);
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* in = source.from->rowPart(y, area.left, area.right) + area.left;
    Pixel* out = source.to->writableRowPart(y, area.left, area.right) + area.left;
    if (source.inPlace()) {
      std::memcpy(copy.data(), in, std::size_t(count) * sizeof(Pixel));
      in = copy.data();
    }
    const Pixel* last = in + count - 1;
    for (int x = 0; x < count; ++x) out[x] = last[-x];
  }
  return s.record(area);
}

PixelRect DrawingSurface::mirrorVertically(const PixelRect& rect) {
  State& s = *state_;
  const PixelRect area = rect.intersected(s.bounds());
  if (area.isEmpty()) return {};
  const RectSource source = sourceFor(s.pixels, area);
  const std::size_t bytes = std::size_t(area.width()) * sizeof(Pixel);
  if (source.inPlace()) {
    for (int top = area.top, bottom = area.bottom - 1; top < bottom; ++top, --bottom) {
      Pixel* upper = source.to->writableRowPart(top, area.left, area.right) + area.left;
      Pixel* lower = source.to->writableRowPart(bottom, area.left, area.right) + area.left;
      std::swap_ranges(upper, upper + area.width(), lower);
    }
  } else {
    for (int y = area.top; y < area.bottom; ++y) {
      const Pixel* in = source.from->rowPart(area.top + area.bottom - 1 - y, area.left, area.right) + area.left;
      std::memcpy(source.to->writableRowPart(y, area.left, area.right) + area.left, in, bytes);
    }
  }
  return s.record(area);
}

}  // namespace velmora
