// The flood fill tool's release step on a 4000 x 3000 picture, which fills the canvas and then
// the mirror, beside one surface's flood fill of the same picture and a memcpy of it. The tool
// is meant to cost little more than the two fills it makes.
#include <benchmark/benchmark.h>

#include "platform/raster/pixel_format.h"
#include "support/main_records.h"
#include "support/memcpy_baseline.h"
#include "tools/tool_table.h"

namespace velmora::bench {
namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr std::size_t kBytes = std::size_t(kWidth) * kHeight * sizeof(Pixel);
constexpr Colour kGrey = rgbColour(128, 128, 128);

void BM_Memcpy(benchmark::State& state) { runMemcpyBaseline(state, kBytes); }
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

// Each iteration fills the whole white (or grey) picture with the other colour, so that every
// fill covers the same 12 million pixels; one fill before timing grows the scratch that fills
// keep between calls.
void BM_OneSurfaceFloodFill(benchmark::State& state) {
  const auto mode = FloodMode(state.range(0));
  DrawingSurface surface(kWidth, kHeight);
  surface.setFillStyle(FillStyle::Solid);
  Colour found = kWhite;
  auto fill = [&] {
    const Colour next = found == kWhite ? kGrey : kWhite;
    surface.setFillColour(next);
    surface.floodFill(kWidth / 2, kHeight / 2, mode == FloodMode::Surface ? found : kBlack, mode);
    found = next;
  };
  fill();
  for (auto _ : state) fill();
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_OneSurfaceFloodFill)->ArgName("mode")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FloodFillTool(benchmark::State& state) {
  MainRecords records;
  MainContext& context = records.context;
  records.show(plainPicture(kWidth, kHeight, kWhite));
  context.state.fillMode = int(state.range(0));
  context.state.leftColor = kBlack;
  Colour found = kWhite;
  auto release = [&] {
    const Colour next = found == kWhite ? kGrey : kWhite;
    context.surfaces.canvas.setFillColour(next);
    context.surfaces.mirror.setFillColour(next);
    toolFor(ToolCode::FloodFill).release(context, {kWidth / 2, kHeight / 2});
    found = next;
  };
  release();
  for (auto _ : state) release();
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_FloodFillTool)->ArgName("mode")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench
