/*
 * Drives a dragged figure by calling the subclass's drawFigure on the session's anchor and last
 * point.
 */
#include "tools/rubber_band_tool.h"

namespace velmora {

// Sets only the anchor: lastX and lastY must already hold the press point, or the first band would
// run to an older point.
void RubberBandTool::press(MainContext& context, CanvasPoint point) const {
  context.session.anchorX = point.x;
  context.session.anchorY = point.y;
  drawFigure(context, context.surfaces.canvas);
}

void RubberBandTool::drag(MainContext& context, CanvasPoint point) const {
  DrawingSurface& canvas = context.surfaces.canvas;
  drawFigure(context, canvas);
  context.session.lastX = point.x;
  context.session.lastY = point.y;
  drawFigure(context, canvas);
}

// The figure ends at the stored last point; the release point is ignored.
void RubberBandTool::release(MainContext& context, CanvasPoint) const {
  onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) { drawFigure(context, surface); });
}

void RubberBandTool::pressLost(MainContext& context) const {
  DrawingSurface& canvas = context.surfaces.canvas;
  canvas.setDrawMode(DrawMode::Invert);
  drawFigure(context, canvas);
}

}  // namespace velmora
