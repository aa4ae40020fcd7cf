/*
 * Passes the scroll bar's value to both drawing surfaces, then redraws the preview with the width
 * read back from the canvas.
 */
#include "commands/pen_width.h"

namespace velmora {

void penWidthChanged(MainContext& context) {
  MainSurfaces& surfaces = context.surfaces;
  onCanvasThenMirror(surfaces, [&](DrawingSurface& surface) { surface.setPenWidth(context.controls.penWidthValue); });
  surfaces.penWidthPreview.setPenWidth(surfaces.canvas.penWidth());

  DrawingSurface& preview = surfaces.penWidthPreview;
  preview.clear();
  // The preview's own mode is kept and put back, so Copy applies to this line alone.
  const DrawMode mode = preview.drawMode();
  preview.setDrawMode(DrawMode::Copy);
  const double middle = preview.height() / 2.0;
  preview.line(0, middle, preview.width(), middle);
  preview.setDrawMode(mode);
}

}  // namespace velmora
