// The stamp tool's press step and one drag step with stamping on drag, on a 1000 x 1000 and on a
// 24000 x 18000 canvas (the largest picture allowed), beside a memcpy of the small canvas. Both
// paint a 32 x 32 library stamp on the canvas and the mirror, so their cost should follow the
// stamp's pixels and not the canvas's: the large canvas is meant to cost at most twice the small.
#include <benchmark/benchmark.h>

#include "platform/raster/pixel_format.h"
#include "stamps/stamp_icons.h"
#include "support/main_records.h"
#include "support/memcpy_baseline.h"
#include "tools/canvas_input.h"

namespace velmora::bench {
namespace {

// The main window's records and surfaces with the program's own services, without the window,
// on a white canvas of the given size with a library stamp chosen and the stamp tool active.
struct StampingRecords : MainRecords {
  StampingRecords(int width, int height) {
    show(plainPicture(width, height, kWhite));
    surfaces.stampicon = libraryStamps()[0];
    state.currentTool = ToolCode::Stamp;
    state.stampOnDrag = true;
  }
};

// The stamp goes to one of a few places spread over the canvas, so that the writes land on
// different rows; a first round before timing makes each surface's own copy of the white picture.
template <typename Step>
void stampAround(benchmark::State& state, Step step) {
  const int width = int(state.range(0));
  const int height = int(state.range(1));
  StampingRecords records(width, height);
  const double places[][2] = {{0.1, 0.1}, {0.5, 0.5}, {0.9, 0.2}, {0.3, 0.8}};
  for (const auto& place : places) step(records.context, CanvasMouse{1, 0, place[0] * width, place[1] * height});
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& place = places[next++ % std::size(places)];
    step(records.context, CanvasMouse{1, 0, place[0] * width, place[1] * height});
    records.surfaces.canvas.takeDamage();
    records.surfaces.mirror.takeDamage();
  }
}

void BM_Memcpy(benchmark::State& state) { runMemcpyBaseline(state, std::size_t(1000) * 1000 * sizeof(Pixel)); }
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);

void BM_StampPress(benchmark::State& state) {
  stampAround(state, [](MainContext& context, const CanvasMouse& mouse) {
    canvasPress(context, mouse);
    context.state.buttonHeld = 0;
  });
}
BENCHMARK(BM_StampPress)->Args({1000, 1000})->Args({24000, 18000})->Unit(benchmark::kMicrosecond);

void BM_StampDragStep(benchmark::State& state) {
  stampAround(state, [](MainContext& context, const CanvasMouse& mouse) { canvasMove(context, mouse); });
}
BENCHMARK(BM_StampDragStep)->Args({1000, 1000})->Args({24000, 18000})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::bench
