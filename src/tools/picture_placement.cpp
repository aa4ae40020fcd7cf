/*
 * Takes a waiting picture from moving outline to painted pixels. Each step that ends or moves the
 * outline first inverts it at the old placeX, placeY, so the place must not change before that.
 */
#include "tools/picture_placement.h"

#include "tools/placement_outline.h"
#include "tools/tool_table.h"

namespace velmora {

// The outline has no frame around the picture: it covers exactly the pixels the picture will.
void drawPlacementOutline(MainContext& context) {
  const CanvasSession& session = context.session;
  const Picture& picture = context.surfaces.paster;
  // A picture 40 wide and 30 high at (10, 20) gives a frame from (10, 20) to (50, 50).
  toggleInvertedFrame(context.surfaces.canvas, session.placeX, session.placeY,
                      double(session.placeX) + picture.width(), double(session.placeY) + picture.height());
}

void movePlacementOutline(MainContext& context, CanvasPoint point) {
  drawPlacementOutline(context);
  context.session.placeX = point.x;
  context.session.placeY = point.y;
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
  // The outline goes before the picture is painted: inverting afterwards would flip pixels of the
  // placed picture.
  drawPlacementOutline(context);
  onCanvasThenMirror(surfaces, [&](DrawingSurface& surface) {
    surface.paintPicture(surfaces.paster, session.placeX, session.placeY);
  });
  surfaces.canvas.setFillStyle(session.savedFillStyle);
  session.pastePending = false;
  // Runs once the mirror holds the picture, because the select tool's hook copies the mirror into
  // selectionBase.
  currentTool(context.state).pictureReplaced(context);
}

}  // namespace velmora
