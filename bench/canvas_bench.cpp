// The interactive steps of drawing on canvases of very different sizes, each with the repaint
// of the widget rectangle it damaged, and the whole-picture zoom, read against a memcpy of the
// zoomed picture.
#include <algorithm>
#include <memory>

#include <QAction>
#include <QImage>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include "app/qt_services.h"
#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "model/canvas_size.h"
#include "platform/raster/pixel_format.h"
#include "support/memcpy_baseline.h"

namespace velmora::bench {
namespace {

constexpr int kSmallSide = 1000;
constexpr int kZoomBaseWidth = 4000;
constexpr int kZoomBaseHeight = 3000;
constexpr int kMaxZoomFactor = 6;
constexpr std::size_t kZoomedBytes =
    std::size_t(kZoomBaseWidth) * kMaxZoomFactor * kZoomBaseHeight * kMaxZoomFactor * sizeof(Pixel);

// The main window with the program's own services, never shown: the steps run through the
// same callbacks the widgets call, and the repaint is rendered by hand.
class BenchWindow {
 public:
  BenchWindow() {
    form_ = std::make_unique<Form1>(state_, services_.services());
    services_.attach(form_.get(), form_->canvas());
  }

  void open(int width, int height) {
    const Picture picture = Picture::bitmap(PixelBuffer::filled(width, height, pixelFromColour(kWhite)));
    MainContext& context = form_->context();
    setCanvasPicture(context, picture);
    context.surfaces.mirror.setPicture(picture);
    context.session.baseScaleWidth = float(width);
    context.session.baseScaleHeight = float(height);
    form_->refresh();
  }
  void zoom(int factor) { menu(QStringLiteral("mnux%1").arg(factor)); }
  void menu(const QString& name) { form_->findChild<QAction*>(name)->trigger(); }
  void clickTool(int button) { form_->findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(button)->click(); }
  void press(double x, double y) { form_->canvas()->onPress({1, 0, x, y}); }
  void move(double x, double y) { form_->canvas()->onMove({1, 0, x, y}); }
  void release(double x, double y) { form_->canvas()->onRelease({1, 0, x, y}); }
  // What the widget paints for a damaged rectangle.
  void repaint(const QRect& rect) {
    if (target_.size() != rect.size()) target_ = QImage(rect.size(), QImage::Format_RGB32);
    form_->canvas()->render(&target_, QPoint(), QRegion(rect), QWidget::RenderFlags());
    benchmark::DoNotOptimize(target_.constBits());
  }

 private:
  EditorState state_;
  QtServices services_;
  std::unique_ptr<Form1> form_;
  QImage target_;
};

// The windows live until the program ends and are never destroyed: a widget must not outlive the
// application object, which main() ends before static objects would go.
BenchWindow& smallCanvas() {
  static BenchWindow* window = [] {
    auto* made = new BenchWindow;
    made->open(kSmallSide, kSmallSide);
    return made;
  }();
  return *window;
}

// X6 of 4000 x 3000: 24000 x 18000.
BenchWindow& largeCanvas() {
  static BenchWindow* window = [] {
    auto* made = new BenchWindow;
    made->open(kZoomBaseWidth, kZoomBaseHeight);
    made->zoom(kMaxZoomFactor);
    return made;
  }();
  return *window;
}

QRect spanning(double x1, double y1, double x2, double y2, int pen) {
  const QRect corners = QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)))
                            .toAlignedRect();
  return corners.adjusted(-pen, -pen, pen + 1, pen + 1);
}

// A 20-pixel freehand segment, back and forth over the same row, and its repaint.
void freehandSegment(benchmark::State& state, BenchWindow& window) {
  window.clickTool(1);
  window.press(100, 100);
  window.move(120, 100);  // the first segment after a tool-bar click copies the snapshot's pixels
  const QRect damage = spanning(100, 100, 120, 100, 1);
  bool forward = false;
  for (auto _ : state) {
    window.move(forward ? 120 : 100, 100);
    window.repaint(damage);
    forward = !forward;
  }
  window.release(100, 100);
}

// One step of a 200 x 150 ellipse's rubber band (the old band off, the new one on) and its
// repaint.
void ellipseStep(benchmark::State& state, BenchWindow& window) {
  window.clickTool(3);
  window.press(100, 100);
  window.move(300, 250);
  const QRect damage = spanning(100, 100, 302, 252, 1);
  bool wider = false;
  for (auto _ : state) {
    const double corner = wider ? 302 : 300;
    window.move(corner, corner - 50);
    window.repaint(damage);
    wider = !wider;
  }
  window.release(300, 250);
}

// A tool-bar click (which takes the undo snapshot) and the first segment drawn after it.
void clickThenFirstSegment(benchmark::State& state, BenchWindow& window) {
  const QRect damage = spanning(100, 100, 120, 100, 1);
  for (auto _ : state) {
    window.clickTool(1);
    window.press(100, 100);
    window.move(120, 100);
    window.repaint(damage);
    window.release(120, 100);
  }
}

// Flip Horizontal of a 100 x 100 selection, which the select tool's base shares with both
// surfaces, and its repaint.
void selectionFlip(benchmark::State& state, BenchWindow& window) {
  window.clickTool(10);
  window.press(100, 100);
  window.move(200, 200);
  window.release(200, 200);
  const QRect damage = spanning(100, 100, 200, 200, 1);
  for (auto _ : state) {
    window.menu(QStringLiteral("mnuhflip"));
    window.repaint(damage);
  }
  window.clickTool(1);
}

// Undo, which brings back the snapshot the last press took, then a freehand stroke on it.
void undoThenStroke(benchmark::State& state, BenchWindow& window) {
  window.clickTool(1);
  window.press(100, 100);
  window.release(100, 100);
  const QRect damage = spanning(100, 100, 120, 100, 1);
  for (auto _ : state) {
    window.menu(QStringLiteral("mnuundo"));
    window.press(100, 100);
    window.move(120, 100);
    window.repaint(damage);
    window.release(120, 100);
  }
}

void zoomToX6(benchmark::State& state) {
  BenchWindow& window = largeCanvas();
  for (auto _ : state) {
    // Back to X1 untimed, so that each iteration zooms the same picture. The enlargement is too
    // large to be kept for reuse, so each one writes fresh memory, as the program's zoom does.
    state.PauseTiming();
    window.zoom(1);
    state.ResumeTiming();
    window.zoom(kMaxZoomFactor);
  }
}

// Registered when the program starts, like the BENCHMARK cases of the other programs.
[[maybe_unused]] const bool registered = [] {
  using benchmark::RegisterBenchmark;
  RegisterBenchmark("FreehandSegment/1000x1000", [](benchmark::State& s) { freehandSegment(s, smallCanvas()); });
  RegisterBenchmark("FreehandSegment/24000x18000", [](benchmark::State& s) { freehandSegment(s, largeCanvas()); });
  RegisterBenchmark("EllipseStep/1000x1000", [](benchmark::State& s) { ellipseStep(s, smallCanvas()); });
  RegisterBenchmark("EllipseStep/24000x18000", [](benchmark::State& s) { ellipseStep(s, largeCanvas()); });
  RegisterBenchmark("ClickThenFirstSegment/1000x1000",
                    [](benchmark::State& s) { clickThenFirstSegment(s, smallCanvas()); });
  RegisterBenchmark("ClickThenFirstSegment/24000x18000",
                    [](benchmark::State& s) { clickThenFirstSegment(s, largeCanvas()); });
  RegisterBenchmark("SelectionFlip/1000x1000", [](benchmark::State& s) { selectionFlip(s, smallCanvas()); });
  RegisterBenchmark("SelectionFlip/24000x18000", [](benchmark::State& s) { selectionFlip(s, largeCanvas()); });
  RegisterBenchmark("UndoThenStroke/1000x1000", [](benchmark::State& s) { undoThenStroke(s, smallCanvas()); });
  RegisterBenchmark("UndoThenStroke/24000x18000", [](benchmark::State& s) { undoThenStroke(s, largeCanvas()); });
  RegisterBenchmark("ZoomX6/4000x3000", zoomToX6)->Unit(benchmark::kMillisecond)->UseRealTime();
  RegisterBenchmark("Memcpy/24000x18000", [](benchmark::State& s) { runMemcpyBaseline(s, kZoomedBytes); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  return true;
}();

}  // namespace
}  // namespace velmora::bench
