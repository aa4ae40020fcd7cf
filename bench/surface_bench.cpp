/*
 * Times inverting, mirroring, filling, drawing, snapshots and zooming on a 4000 x 3000 surface,
 * with memcpy runs of the plain and the zoomed size to compare against. Surfaces are made and
 * prepared before the timed loop, so only the operation itself counts. Nothing resets a surface
 * between iterations, so each operation has to cost the same on what the previous one left; the
 * flood fill switches colours for that reason. The zoom benchmarks first check the free memory and
 * skip themselves when it is short.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include <benchmark/benchmark.h>

#include "platform/raster/drawing_surface.h"
#include "support/memcpy_baseline.h"

namespace velmora {
namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr std::size_t kBytes = std::size_t(kWidth) * kHeight * sizeof(Pixel);
constexpr Colour kGrey = rgbColour(128, 128, 128);

void BM_Memcpy(benchmark::State& state) { bench::runMemcpyBaseline(state, kBytes); }
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_InvertWholeSurface(benchmark::State& state) {
  DrawingSurface surface(kWidth, kHeight);
  // Inverting twice gives the first picture back, so the surface only switches between two states.
  for (auto _ : state) surface.invertRect({0, 0, kWidth, kHeight});
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_InvertWholeSurface)->Unit(benchmark::kMillisecond);

void BM_MirrorHorizontally(benchmark::State& state) {
  DrawingSurface surface(kWidth, kHeight);
  for (auto _ : state) surface.mirrorHorizontally({0, 0, kWidth, kHeight});
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_MirrorHorizontally)->Unit(benchmark::kMillisecond);

void BM_MirrorVertically(benchmark::State& state) {
  DrawingSurface surface(kWidth, kHeight);
  for (auto _ : state) surface.mirrorVertically({0, 0, kWidth, kHeight});
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_MirrorVertically)->Unit(benchmark::kMillisecond);

enum FillPicture { kAllWhite, kRandomWalls, kSpiralCorridor };

// White pictures with black walls: none, 30% of the pixels at random, or a square spiral whose
// corridor is one pixel wide. Returns the start point, on a white pixel.
void drawWalls(DrawingSurface& surface, FillPicture picture, int& startX, int& startY) {
  startX = kWidth / 2;
  startY = kHeight / 2;
  if (picture == kRandomWalls) {
    // The standard fixes this generator's sequence, so seed 42 draws the same walls everywhere; a
    // distribution object could give different results from one standard library to another.
    std::mt19937 random(42);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (random() % 10 < 3) surface.filledBox(x, y, x + 1, y + 1, kBlack);
      }
    }
    while (surface.readPoint(startX, startY) != kWhite) ++startX;
  } else if (picture == kSpiralCorridor) {
    // Each ring of walls lies two pixels inside the last, leaving one white pixel between them.
    // The left wall starts two rows below the top one, which leaves a gap at (d, d + 1), and the
    // next ring's top wall reaches back to this left wall. For d = 2 the top wall covers row 2
    // from x = 0, closing the way up at (1, 2), and the gap at (2, 3) leads inward. The corridor
    // is therefore one path and not a set of closed rings.
    for (int d = 0; 2 * d + 4 < kHeight; d += 2) {
      const int right = kWidth - 1 - d;
      const int bottom = kHeight - 1 - d;
      surface.filledBox(d == 0 ? 0 : d - 2, d, right + 1, d + 1, kBlack);
      surface.filledBox(right, d, right + 1, bottom + 1, kBlack);
      surface.filledBox(d, bottom, right + 1, bottom + 1, kBlack);
      surface.filledBox(d, d + 2, d + 1, bottom + 1, kBlack);
    }
    // The outer end of the corridor, so a fill has to follow it all the way in.
    startX = 1;
    startY = 1;
  }
}

// Fills alternately grey and white so that every iteration fills the same region. One fill
// before timing counts the region's pixels (the items processed) and grows the scratch that
// fills keep between calls.
void BM_FloodFill(benchmark::State& state) {
  const auto picture = FillPicture(state.range(0));
  const auto mode = FloodMode(state.range(1));
  DrawingSurface surface(kWidth, kHeight);
  int x = 0, y = 0;
  drawWalls(surface, picture, x, y);
  surface.setFillStyle(FillStyle::Solid);
  const Colour colours[] = {kWhite, kGrey};
  int turn = 0;
  // The first call finds white and fills grey, the second finds grey and fills white, and so on.
  // Surface mode is given the colour to replace, which is what the last fill left; border mode is
  // given the black of the walls, which stays the same.
  auto fill = [&] {
    const Colour found = colours[turn];
    turn ^= 1;
    surface.setFillColour(colours[turn]);
    surface.floodFill(x, y, mode == FloodMode::Surface ? found : kBlack, mode);
  };
  fill();
  // The fill just made left the region grey, and walls are black, so the grey pixels are exactly
  // the region; without walls that is 4000 x 3000 = 12,000,000.
  std::int64_t regionPixels = 0;
  const PixelBuffer& pixels = surface.pixels();
  for (int y = 0; y < pixels.height(); ++y)
    regionPixels += std::count(pixels.row(y), pixels.row(y) + pixels.width(), pixelFromColour(kGrey));
  for (auto _ : state) fill();
  state.SetItemsProcessed(std::int64_t(state.iterations()) * regionPixels);
  state.counters["region_pixels"] = double(regionPixels);
}
BENCHMARK(BM_FloodFill)
    ->ArgNames({"picture", "mode"})
    ->ArgsProduct({{kAllWhite, kRandomWalls, kSpiralCorridor}, {int(FloodMode::Border), int(FloodMode::Surface)}})
    ->Unit(benchmark::kMillisecond);

// An undo snapshot followed by the next stroke: the write copies the pixels once, into the
// buffer that the previous snapshot released.
void BM_SnapshotThenFirstWrite(benchmark::State& state) {
  DrawingSurface surface(kWidth, kHeight);
  int x = 0;
  for (auto _ : state) {
    // Has to be alive at the write below: without a second holder of the pixels the surface could
    // change them in place, and no copy would be timed. It ends with the iteration, which releases
    // its buffer.
    const Picture snapshot = surface.image();
    surface.setPoint(x++ % kWidth, 10);
    benchmark::DoNotOptimize(snapshot.pixels());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_SnapshotThenFirstWrite)->Unit(benchmark::kMillisecond);

void BM_WideLineAcross(benchmark::State& state) {
  DrawingSurface surface(kWidth, kHeight);
  surface.setPenWidth(30);
  // Corner to corner, so the stroke passes through all 3000 rows.
  for (auto _ : state) surface.line(0, 0, kWidth - 1, kHeight - 1);
}
BENCHMARK(BM_WideLineAcross)->Unit(benchmark::kMicrosecond);

void BM_FilledEllipse1000x800(benchmark::State& state) {
  DrawingSurface surface(kWidth, kHeight);
  surface.setFillStyle(FillStyle::Solid);
  surface.setFillColour(kGrey);
  // The arguments are two corners of the enclosing box: 2000 - 1000 = 1000 wide and 1800 - 1000 =
  // 800 high.
  for (auto _ : state) surface.ellipse(1000, 1000, 2000, 1800);
}
BENCHMARK(BM_FilledEllipse1000x800)->Unit(benchmark::kMicrosecond);

// The X6 zoom of a 4000 x 3000 picture: 1.7 GB a buffer. Skipped when the machine has not got
// the memory free at the moment.
constexpr int kZoom = 6;
// With 4-byte pixels, 48,000,000 bytes times 36 is 1,728,000,000.
constexpr std::size_t kZoomedBytes = kBytes * kZoom * kZoom;

// Asks for 2 GiB beyond the given size, so two zoomed buffers need about 3.5 + 2.1 = 5.6 GB free.
// sysconf gives -1 for a value it cannot tell, which counts as too little memory.
bool memoryFree(std::size_t bytes) {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  return pages > 0 && pageSize > 0 && std::size_t(pages) * std::size_t(pageSize) > bytes + (std::size_t{2} << 30);
}

void BM_MemcpyZoomed(benchmark::State& state) {
  if (!memoryFree(2 * kZoomedBytes)) {
    // SkipWithError only marks the run as skipped, so the return is needed to keep the buffers
    // from being allocated.
    state.SkipWithError("not enough free memory for two zoomed buffers");
    return;
  }
  bench::runMemcpyBaseline(state, kZoomedBytes);
}
BENCHMARK(BM_MemcpyZoomed)->Unit(benchmark::kMillisecond);

void BM_PaintPictureZoomX6(benchmark::State& state) {
  // Room for the zoomed surface and the source; the snapshot of the source is counted as sharing
  // its pixels.
  if (!memoryFree(kZoomedBytes + kBytes)) {
    state.SkipWithError("not enough free memory for the zoomed surface");
    return;
  }
  DrawingSurface source(kWidth, kHeight);
  source.setFillStyle(FillStyle::Solid);
  source.setFillColour(kGrey);
  source.ellipse(100, 100, 3900, 2900);
  const Picture picture = source.image();
  DrawingSurface zoomed(kWidth * kZoom, kHeight * kZoom);
  // Covers the whole 24000 x 18000 surface, so every iteration writes kZoomedBytes.
  for (auto _ : state) zoomed.paintPicture(picture, 0, 0, kWidth * kZoom, kHeight * kZoom);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kZoomedBytes));
}
BENCHMARK(BM_PaintPictureZoomX6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
