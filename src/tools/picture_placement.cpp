#include "tools/picture_placement.h"

#include "tools/placement_outline.h"
#include "tools/tool_table.h"

namespace velmora {

// The outline has no frame around the picture: it covers exactly the pixels the picture will.
void drawPlacementOutline(MainContext& context) {
  const CanvasSession& session = context.session;
  const Picture& picture = context.surfaces.paster;
  toggleInvertedFrame(context.surfaces.canvas, session.anchorX, session.anchorY,
                      double(session.anchorX) + picture.width(), double(session.anchorY) + picture.height());
}

void movePlacementOutline(MainContext& context, CanvasPoint point) {
  drawPlacementOutline(context);
  context.session.anchorX = point.x;
  context.session.anchorY = point.y;
  drawPlacementOutline(context);
}

void withdrawPendingPicture(MainContext& context) {
  CanvasSession& session = context.session;
  if (!session.pastePending) return;
  drawPlacementOutline(context);
  session.pastePending = false;
  context.surfaces.canvas.setFillStyle(session.savedFillStyle);
}

void placePicture(MainContext& context) {
  CanvasSession& session = context.session;
  MainSurfaces& surfaces = context.surfaces;
  drawPlacementOutline(context);
  onCanvasThenMirror(surfaces, [&](DrawingSurface& surface) {
    surface.paintPicture(surfaces.paster, session.anchorX, session.anchorY);
  });
  surfaces.canvas.setFillStyle(session.savedFillStyle);
  session.pastePending = false;
  currentTool(context.state).pictureReplaced(context);
}

}  // namespace velmora
