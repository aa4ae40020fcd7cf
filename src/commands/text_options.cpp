#include "commands/text_options.h"

#include "tools/canvas_overlays.h"

namespace velmora {
namespace {

constexpr int kScreenAndPrinterFonts = 3;

}  // namespace

void chooseTextFont(MainContext& context) {
  CommonDialog& dialog = context.services.dialog;
  dialog.flags = kScreenAndPrinterFonts;
  dialog.font = context.surfaces.canvas.font();
  if (!dialog.showFont()) return;
  // A waiting text's outline measures the text in the canvas's font: it is taken away in the old
  // font and shown again in the new one.
  const OverlaysLifted lifted(context, CanvasChange::View);
  onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) { surface.setFont(dialog.font); });
}

void chooseFillStyle(MainContext& context, FillStyle style) {
  MainSurfaces& surfaces = context.surfaces;
  // A waiting text's or picture's outline needs the canvas transparent until it is placed; the
  // style chosen takes over then. Filled, the outline would leave its inside inverted as it moved.
  if (context.session.textPending || context.session.pastePending) {
    context.session.savedFillStyle = style;
  } else {
    surfaces.canvas.setFillStyle(style);
  }
  surfaces.mirror.setFillStyle(style);
  context.controls.checkedFillStyle = int(style);
}

}  // namespace velmora
