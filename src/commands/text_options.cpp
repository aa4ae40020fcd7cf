#include "commands/text_options.h"

namespace velmora {
namespace {

constexpr int kScreenAndPrinterFonts = 3;

}  // namespace

void chooseTextFont(MainContext& context) {
  CommonDialog& dialog = context.services.dialog;
  dialog.flags = kScreenAndPrinterFonts;
  dialog.font = context.surfaces.canvas.font();
  if (!dialog.showFont()) return;
  onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) { surface.setFont(dialog.font); });
}

void chooseFillStyle(MainContext& context, FillStyle style) {
  MainSurfaces& surfaces = context.surfaces;
  // A waiting text's outline needs the canvas transparent until it is placed; the style chosen
  // takes over then. Filled, the outline would leave its inside inverted as it moved.
  if (context.session.textPending) {
    context.session.savedFillStyle = style;
  } else {
    surfaces.canvas.setFillStyle(style);
  }
  surfaces.mirror.setFillStyle(style);
  context.controls.checkedFillStyle = int(style);
}

}  // namespace velmora
