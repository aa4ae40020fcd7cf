/*
 * Takes a figure callback through press, drag and release, with the session's anchor and last
 * point carrying the shape between steps.
 */
#include "tools/rubber_band.h"

namespace velmora {

void startRubberBand(MainContext& context, Figure figure) {
  CanvasSession& session = context.session;
  // The caller must already have stored the press point in lastX, lastY.
  session.anchorX = session.lastX;
  session.anchorY = session.lastY;
  figure(context, context.surfaces.picture1);
}

void dragRubberBand(MainContext& context, float x, float y, Figure figure) {
  DrawingSurface& canvas = context.surfaces.picture1;
  figure(context, canvas);
  context.session.lastX = x;
  context.session.lastY = y;
  figure(context, canvas);
}

void commitFigure(MainContext& context, Figure figure) {
  figure(context, context.surfaces.picture1);
  figure(context, context.surfaces.mem);
}

}  // namespace velmora
