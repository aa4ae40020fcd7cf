#include "tools/text_placement.h"

#include "tools/picture_placement.h"
#include "tools/placement_outline.h"
#include "tools/tool_table.h"

namespace velmora {
namespace {

// Far outside any canvas: an outline drawn there changes no pixel.
constexpr float kOffCanvas = 7000000;

// The rectangle the text covers at its waiting place.
void toggleOutline(MainContext& context) {
  DrawingSurface& canvas = context.surfaces.canvas;
  const CanvasSession& session = context.session;
  toggleInvertedFrame(canvas, session.placeX, session.placeY, session.placeX + canvas.textWidth(session.pendingText),
                      session.placeY + canvas.textHeight(session.pendingText));
}

}  // namespace

void beginTextPlacementAt(MainContext& context, CanvasPoint point, const QString& text) {
  if (text.isEmpty()) return;
  CanvasSession& session = context.session;
  DrawingSurface& canvas = context.surfaces.canvas;
  session.placeX = point.x;
  session.placeY = point.y;
  session.pendingText = text;
  session.textPending = true;
  session.savedFillStyle = canvas.fillStyle();
  canvas.setFillStyle(FillStyle::Transparent);
  toggleOutline(context);
}

void withdrawPendingText(MainContext& context) {
  CanvasSession& session = context.session;
  if (!session.textPending) return;
  toggleOutline(context);
  session.textPending = false;
  context.surfaces.canvas.setFillStyle(session.savedFillStyle);
}

void beginTextPlacement(MainContext& context, const QString& text) {
  if (text.isEmpty()) return;
  // One placement at a time: two would share one place, and the outline of the first would stay
  // on the canvas for good, its transparent style saved as the user's own.
  withdrawPendingText(context);
  withdrawPendingPicture(context);
  beginTextPlacementAt(context, {kOffCanvas, kOffCanvas}, text);
}

void moveTextOutline(MainContext& context, CanvasPoint point) {
  toggleOutline(context);
  context.session.placeX = point.x;
  context.session.placeY = point.y;
  toggleOutline(context);
}

void placePendingText(MainContext& context, CanvasPoint point) {
  CanvasSession& session = context.session;
  session.textPending = false;
  toggleOutline(context);
  // Printed text ignores the draw mode, so the canvas's invert mode still gives the pen colour.
  onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) {
    surface.setTextPosition(point.x, point.y);
    surface.printText(session.pendingText);
  });
  context.surfaces.canvas.setFillStyle(session.savedFillStyle);
  // The select tool puts its saved picture back when it is left: it must hold the text.
  currentTool(context.state).pictureReplaced(context);
}

void showPendingTextOutline(MainContext& context) {
  if (context.session.textPending) toggleOutline(context);
}

}  // namespace velmora
