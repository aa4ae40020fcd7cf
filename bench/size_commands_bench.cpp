// Resize and Attributes from 4000 x 3000 to 6000 x 4500, read against a memcpy of the
// 6000 x 4500 picture they make: Resize is meant to stay within six of those, Attributes
// within three.
#include <benchmark/benchmark.h>

#include "commands/canvas_attributes.h"
#include "commands/resize_picture.h"
#include "platform/raster/pixel_format.h"
#include "support/main_records.h"
#include "support/memcpy_baseline.h"

namespace velmora::bench {
namespace {

constexpr int kFromWidth = 4000;
constexpr int kFromHeight = 3000;
constexpr std::size_t kOutputBytes = std::size_t(6000) * 4500 * sizeof(Pixel);

// Each iteration starts, untimed, from the same 4000 x 3000 picture on the canvas and mirror,
// so that every command makes the same new picture into reused buffers.
template <typename Command>
void runFromPicture(benchmark::State& state, Command&& command) {
  MainRecords records;
  MainContext& context = records.context;
  auto pixels = PixelBuffer::create(kFromWidth, kFromHeight);
  for (int y = 0; y < kFromHeight; ++y)
    for (int x = 0; x < kFromWidth; ++x) pixels->writableRow(y)[x] = pixelFromColour(rgbColour(x, y, x + y));
  const Picture picture = Picture::bitmap(std::move(pixels));
  const auto restore = [&] { records.show(picture); };
  restore();
  command(context);  // grows the pooled buffers once
  for (auto _ : state) {
    state.PauseTiming();
    restore();
    state.ResumeTiming();
    command(context);
  }
}

void BM_Memcpy(benchmark::State& state) { runMemcpyBaseline(state, kOutputBytes); }
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Resize(benchmark::State& state) {
  runFromPicture(state, [](MainContext& context) {
    ResizeFields fields{QStringLiteral("6000"), QStringLiteral("4500")};
    resizeOk(context, fields);
  });
}
BENCHMARK(BM_Resize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Attributes(benchmark::State& state) {
  runFromPicture(state, [](MainContext& context) {
    attributesOk(context, {QStringLiteral("6000"), QStringLiteral("4500")});
  });
}
BENCHMARK(BM_Attributes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora::bench
