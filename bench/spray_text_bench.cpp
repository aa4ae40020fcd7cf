// One spray burst at the largest settings, and one move of a waiting 40-character text's
// outline, on a 1000 x 1000 and on a 24000 x 18000 canvas. Both touch only the dots and the
// outline, so the large canvas should cost about what the small one does.
#include <benchmark/benchmark.h>

#include "model/canvas_size.h"
#include "platform/raster/pixel_format.h"
#include "support/main_records.h"
#include "support/memcpy_baseline.h"
#include "tools/canvas_overlays.h"
#include "tools/tool_table.h"

namespace velmora::bench {
namespace {

// A white canvas of the given size.
struct SizedRecords : MainRecords {
  SizedRecords(int width, int height) {
    setCanvasPicture(context, Picture::bitmap(PixelBuffer::filled(width, height, pixelFromColour(kWhite))));
  }
};

// The memcpy of the small canvas: the large one's copy would need more memory than the cases.
void BM_Memcpy(benchmark::State& state) { runMemcpyBaseline(state, std::size_t(1000) * 1000 * sizeof(Pixel)); }
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);

// Bursts alternate between two spots, so the dots land on what the burst before left.
void BM_SprayBurst(benchmark::State& state) {
  const int width = int(state.range(0));
  SizedRecords records(width, int(state.range(1)));
  records.state.sprayThickness = 15;
  records.state.sprayDensity = 20;
  const Tool& spray = toolFor(ToolCode::Spray);
  const CanvasPoint spots[] = {{float(width / 2), 500}, {float(width / 2 + 40), 520}};
  int turn = 0;
  for (auto _ : state) spray.drag(records.context, spots[turn++ & 1]);
}
BENCHMARK(BM_SprayBurst)->ArgNames({"w", "h"})->Args({1000, 1000})->Args({24000, 18000})->Unit(benchmark::kMicrosecond);

void BM_TextOutlineMove(benchmark::State& state) {
  const int width = int(state.range(0));
  SizedRecords records(width, int(state.range(1)));
  beginTextPlacement(records.context, QStringLiteral("The quick brown fox jumps over lazy cats"));
  const CanvasPoint spots[] = {{float(width / 2 - 300), 400}, {float(width / 2 - 280), 430}};
  int turn = 0;
  for (auto _ : state) movePlacementOutline(records.context, spots[turn++ & 1]);
}
BENCHMARK(BM_TextOutlineMove)->ArgNames({"w", "h"})->Args({1000, 1000})->Args({24000, 18000})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::bench
