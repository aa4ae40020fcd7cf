/*
 * Draws the select rectangle with the fill switched off for the call; in invert mode a second call
 * with unchanged points erases it.
 */
#include "tools/select_outline.h"

namespace velmora {

void drawSelectOutline(MainContext& context) {
  DrawingSurface& canvas = context.surfaces.canvas;
  const CanvasSession& session = context.session;
  const FillStyle kept = canvas.fillStyle();
  canvas.setFillStyle(FillStyle::Transparent);
  canvas.roundedBox(session.anchorX, session.anchorY, session.lastX, session.lastY, 0, 0);
  canvas.setFillStyle(kept);
}

}  // namespace velmora
