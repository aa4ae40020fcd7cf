#include "tools/shape_tools.h"

#include "tools/rubber_band.h"

namespace velmora {
namespace {

// Left and top are always the anchor, whatever way the drag went: the surface takes the two
// corners in any order.
void ellipseFigure(const MainContext& context, DrawingSurface& surface) {
  const CanvasSession& session = context.session;
  surface.ellipse(session.anchorX, session.anchorY, session.lastX, session.lastY);
}

void boxFigure(const MainContext& context, DrawingSurface& surface) {
  const CanvasSession& session = context.session;
  surface.roundedBox(session.anchorX, session.anchorY, session.lastX, session.lastY, context.state.curveX,
                     context.state.curveY);
}

}  // namespace

void circlePress(MainContext& context) { startRubberBand(context, ellipseFigure); }

void circleDrag(MainContext& context, float x, float y) { dragRubberBand(context, x, y, ellipseFigure); }

void circleRelease(MainContext& context) { commitFigure(context, ellipseFigure); }

void boxPress(MainContext& context) { startRubberBand(context, boxFigure); }

void boxDrag(MainContext& context, float x, float y) { dragRubberBand(context, x, y, boxFigure); }

void boxRelease(MainContext& context) { commitFigure(context, boxFigure); }

}  // namespace velmora
