// Resize and Attributes from 4000 x 3000 to 6000 x 4500, read against a memcpy of the
// 6000 x 4500 picture they make: Resize is meant to stay within six of those, Attributes
// within three.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "app/qt_services.h"
#include "commands/canvas_attributes.h"
#include "commands/resize_picture.h"
#include "model/canvas_size.h"
#include "model/main_context.h"
#include "platform/raster/pixel_format.h"
#include "support/memcpy_baseline.h"

namespace velmora::bench {
namespace {

constexpr int kFromWidth = 4000;
constexpr int kFromHeight = 3000;
constexpr std::size_t kOutputBytes = std::size_t(6000) * 4500 * sizeof(Pixel);

// The main window's records and surfaces with the program's own services, without the window.
struct MainRecords {
  EditorState state;
  CanvasSession session;
  MainSurfaces surfaces;
  MainControls controls;
  QtServices qtServices;
  Services services = qtServices.services();
  MainContext context{state, session, surfaces, controls, services};
};

// Each iteration starts, untimed, from the same 4000 x 3000 picture on the canvas and mirror,
// so that every command makes the same new picture into reused buffers.
template <typename Command>
void runFromPicture(benchmark::State& state, Command&& command) {
  MainRecords records;
  MainContext& context = records.context;
  auto pixels = PixelBuffer::create(kFromWidth, kFromHeight);
  for (int y = 0; y < kFromHeight; ++y)
    for (int x = 0; x < kFromWidth; ++x) pixels->row(y)[x] = pixelFromColour(rgbColour(x, y, x + y));
  const Picture picture = Picture::bitmap(std::move(pixels));
  const auto restore = [&] {
    setCanvasPicture(context, picture);
    context.surfaces.mirror.setPicture(picture);
  };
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

int main(int argc, char** argv) {
  // The message box needs the application; nothing is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
