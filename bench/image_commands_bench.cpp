// Flip Horizontal, Flip Vertical and Invert Image as the menu runs them, on a 4000 x 3000
// picture with the select tool chosen (so selectionBase is taken again each time): on the whole
// picture, and on a 100 x 100 selection. Read against a memcpy of one surface.
#include <string>

#include <benchmark/benchmark.h>

#include "commands/flip_invert.h"
#include "platform/raster/pixel_format.h"
#include "support/main_records.h"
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
struct Editor : MainRecords {
  Editor() {
    show(plainPicture(kWidth, kHeight, 0x336699));
    state.currentTool = ToolCode::Select;
    session.selectionBase = surfaces.mirror.image();
  }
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
    benchmark::DoNotOptimize(editor.surfaces.mirror.pixels().row(0));
  }
}

// Registered when the program starts, like the BENCHMARK cases of the other programs.
[[maybe_unused]] const bool registered = [] {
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
  return true;
}();

}  // namespace
}  // namespace velmora::bench
