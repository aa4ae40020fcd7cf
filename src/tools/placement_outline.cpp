/*
 * Inverts a box in a fixed line style and width; the fill style is left to the caller, and text
 * placement makes it transparent beforehand.
 */
#include "tools/placement_outline.h"

namespace velmora {

void toggleInvertedFrame(DrawingSurface& canvas, double left, double top, double right, double bottom) {
  const LineStyle lineStyle = canvas.lineStyle();
  const int penWidth = canvas.penWidth();
  canvas.setLineStyle(LineStyle::Solid);
  canvas.setPenWidth(1);
  canvas.setDrawMode(DrawMode::Invert);
  canvas.box(left, top, right, bottom);
  canvas.setLineStyle(lineStyle);
  canvas.setPenWidth(penWidth);
}

}  // namespace velmora
