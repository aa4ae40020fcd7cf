#include "tools/text_placement.h"

#include "tools/picture_placement.h"
#include "tools/placement_outline.h"
#include "tools/tool_table.h"

namespace velmora {
namespace {

// Far outside any canvas: an outline drawn there changes no pixel.
constexpr float kOffCanvas = 7000000;

// The rectangle the text covers at the anchor.
void toggleOutline(MainContext& context) {
  DrawingSurface& canvas = context.surfaces.canvas;
  const CanvasSession& session = context.session;
  toggleInvertedFrame(canvas, session.anchorX, session.anchorY, session.anchorX + canvas.textWidth(session.pendingText),
                      session.anchorY + canvas.textHeight(session.pendingText));
}

}  // namespace

void beginTextPlacementAtAnchor(MainContext& context, const QString& text) {
  if (text.isEmpty()) return;
  CanvasSession& session = context.session;
  DrawingSurface& canvas = context.surfaces.canvas;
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
  // One placement at a time: two would share the anchor, and the outline of the first would stay
  // on the canvas for good, its transparent style saved as the user's own.
  withdrawPendingText(context);
  withdrawPendingPicture(context);
  CanvasSession& session = context.session;
  session.anchorX = kOffCanvas;
  session.anchorY = kOffCanvas;
  beginTextPlacementAtAnchor(context, text);
}

void moveTextOutline(MainContext& context, CanvasPoint point) {
  toggleOutline(context);
  context.session.anchorX = point.x;
  context.session.anchorY = point.y;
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
