// Flip Horizontal, Flip Vertical and Invert Image as the menu runs them, on a 4000 x 3000
// picture with the select tool chosen (so selectionBase is taken again each time): on the whole
// picture, and on a 100 x 100 selection. Read against a memcpy of one surface.
#include <string>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "app/qt_services.h"
#include "commands/flip_invert.h"
#include "model/canvas_size.h"
#include "platform/raster/pixel_format.h"
#include "support/memcpy_baseline.h"

namespace velmora::bench {
namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr std::size_t kSurfaceBytes = std::size_t(kWidth) * kHeight * sizeof(Pixel);
constexpr float kSelectionCorner = 1000;
constexpr float kSelectionSide = 100;

// The main window's records and surfaces without the window, the picture open and the select
// tool chosen.
struct Editor {
  Editor() {
    const Picture picture = Picture::bitmap(PixelBuffer::filled(kWidth, kHeight, pixelFromColour(0x336699)));
    setCanvasPicture(context, picture);
    surfaces.mirror.setPicture(picture);
    state.currentTool = ToolCode::Select;
    session.selectionBase = surfaces.mirror.image();
  }

  EditorState state;
  CanvasSession session;
  MainSurfaces surfaces;
  MainControls controls;
  QtServices qtServices;
  Services services = qtServices.services();
  MainContext context{state, session, surfaces, controls, services};
};

void runCommand(benchmark::State& state, void (*command)(MainContext&), bool selected) {
  Editor editor;
  CanvasSession& session = editor.session;
  session.selectionActive = selected;
  session.anchorX = kSelectionCorner;
  session.anchorY = kSelectionCorner;
  session.lastX = kSelectionCorner + kSelectionSide;
  session.lastY = kSelectionCorner + kSelectionSide;
  command(editor.context);  // each surface gets a buffer of its own, as after any first stroke
  for (auto _ : state) {
    command(editor.context);
    benchmark::DoNotOptimize(editor.surfaces.mirror.pixels().data());
  }
}

void registerAll() {
  using benchmark::RegisterBenchmark;
  const struct {
    const char* name;
    void (*command)(MainContext&);
  } commands[] = {
      {"FlipHorizontal", flipHorizontal},
      {"FlipVertical", flipVertical},
      {"InvertImage", invertImage},
  };
  for (const auto& c : commands) {
    RegisterBenchmark((std::string(c.name) + "/whole/4000x3000").c_str(),
                      [command = c.command](benchmark::State& s) { runCommand(s, command, false); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    RegisterBenchmark((std::string(c.name) + "/selection100x100/4000x3000").c_str(),
                      [command = c.command](benchmark::State& s) { runCommand(s, command, true); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  RegisterBenchmark("Memcpy/4000x3000", [](benchmark::State& s) { runMemcpyBaseline(s, kSurfaceBytes); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  velmora::bench::registerAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
