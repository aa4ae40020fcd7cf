#include "tools/canvas_overlays.h"

#include "tools/tool_table.h"

namespace velmora {
namespace {

// Far outside any canvas: an outline drawn there changes no pixel.
constexpr float kOffCanvas = 7000000;

// The frame is drawn inverted and always solid and one pixel wide: the select tool makes the
// canvas's lines dotted and the pen width may change while something waits, and a frame taken
// away in another style than it was drawn in would leave pixels behind. The canvas stays in
// invert mode afterwards; its line style and pen width are as they were.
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

// Draws the outline of what waits where it is now; a second drawing takes it away. A text is
// measured in the canvas's font; a picture's outline covers exactly the pixels it will.
void toggleWaitingOutline(MainContext& context) {
  const CanvasSession& session = context.session;
  DrawingSurface& canvas = context.surfaces.canvas;
  if (session.textPending) {
    toggleInvertedFrame(canvas, session.placeX, session.placeY, session.placeX + canvas.textWidth(session.pendingText),
                        session.placeY + canvas.textHeight(session.pendingText));
  }
  if (session.pastePending) {
    const Picture& picture = context.surfaces.paster;
    toggleInvertedFrame(canvas, session.placeX, session.placeY, double(session.placeX) + picture.width(),
                        double(session.placeY) + picture.height());
  }
}

// What waits is done with, placed or not: the user's fill style comes back.
void endPlacement(MainContext& context) {
  CanvasSession& session = context.session;
  session.textPending = false;
  session.pastePending = false;
  context.surfaces.canvas.setFillStyle(session.savedFillStyle);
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
  toggleWaitingOutline(context);
}

void beginTextPlacement(MainContext& context, const QString& text) {
  if (text.isEmpty()) return;
  withdrawPlacement(context);
  beginTextPlacementAt(context, {kOffCanvas, kOffCanvas}, text);
}

void beginPicturePlacement(MainContext& context, const Picture& picture) {
  CanvasSession& session = context.session;
  DrawingSurface& canvas = context.surfaces.canvas;
  if (session.pastePending) {
    toggleWaitingOutline(context);
  } else {
    withdrawPlacement(context);
    session.savedFillStyle = canvas.fillStyle();
  }
  canvas.setFillStyle(FillStyle::Transparent);
  context.surfaces.paster = picture;
  session.placeX = kOffCanvas;
  session.placeY = kOffCanvas;
  session.pastePending = true;
}

void withdrawPlacement(MainContext& context) {
  if (!context.session.textPending && !context.session.pastePending) return;
  toggleWaitingOutline(context);
  endPlacement(context);
}

void movePlacementOutline(MainContext& context, CanvasPoint point) {
  if (!context.session.textPending && !context.session.pastePending) return;
  toggleWaitingOutline(context);
  context.session.placeX = point.x;
  context.session.placeY = point.y;
  toggleWaitingOutline(context);
}

void placePendingText(MainContext& context, CanvasPoint point) {
  CanvasSession& session = context.session;
  toggleWaitingOutline(context);
  // Printed text ignores the draw mode, so the canvas's invert mode still gives the pen colour.
  onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) {
    surface.setTextPosition(point.x, point.y);
    surface.printText(session.pendingText);
  });
  endPlacement(context);
  // The select tool puts its saved picture back when it is left: it must hold the text.
  currentTool(context.state).pictureReplaced(context);
}

void placePicture(MainContext& context) {
  CanvasSession& session = context.session;
  MainSurfaces& surfaces = context.surfaces;
  toggleWaitingOutline(context);
  onCanvasThenMirror(surfaces, [&](DrawingSurface& surface) {
    surface.paintPicture(surfaces.paster, session.placeX, session.placeY);
  });
  endPlacement(context);
  currentTool(context.state).pictureReplaced(context);
}

void drawSelectOutline(MainContext& context) {
  DrawingSurface& canvas = context.surfaces.canvas;
  const CanvasSession& session = context.session;
  const FillStyle kept = canvas.fillStyle();
  canvas.setFillStyle(FillStyle::Transparent);
  canvas.roundedBox(session.anchorX, session.anchorY, session.lastX, session.lastY, 0, 0);
  canvas.setFillStyle(kept);
}

OverlaysLifted::OverlaysLifted(MainContext& context, CanvasChange change) : context_(context), change_(change) {
  toggleWaitingOutline(context_);
}

OverlaysLifted::~OverlaysLifted() {
  if (change_ != CanvasChange::View) currentTool(context_.state).pictureReplaced(context_);
  toggleWaitingOutline(context_);
  if (change_ == CanvasChange::Selection) drawSelectOutline(context_);
}

}  // namespace velmora
