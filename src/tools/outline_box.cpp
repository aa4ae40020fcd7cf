/*
 * Draws a box by inversion under fixed settings; the canvas's own line style, pen width and fill
 * are read before the setters overwrite them, then put back.
 */
#include "tools/outline_box.h"

namespace velmora {

void invertOutlineBox(DrawingSurface& canvas, double x1, double y1, double x2, double y2) {
  const LineStyle lineStyle = canvas.lineStyle();
  const int penWidth = canvas.penWidth();
  const FillStyle fillStyle = canvas.fillStyle();
  canvas.setLineStyle(LineStyle::Solid);
  canvas.setPenWidth(1);
  canvas.setFillStyle(FillStyle::Transparent);
  canvas.setDrawMode(DrawMode::Invert);
  canvas.box(x1, y1, x2, y2);
  canvas.setLineStyle(lineStyle);
  canvas.setPenWidth(penWidth);
  canvas.setFillStyle(fillStyle);
}

}  // namespace velmora
