#include "tools/line_tools.h"

#include "core/point_marker.h"
#include "tools/rubber_band.h"

namespace velmora {
namespace {

// A piece of a stroke stays in the picture at once: copy mode on the canvas, then the mirror.
void strokeTo(MainContext& context, float x, float y) {
  CanvasSession& session = context.session;
  DrawingSurface& canvas = context.surfaces.picture1;
  canvas.setDrawMode(DrawMode::Copy);
  canvas.line(session.lastX, session.lastY, x, y);
  context.surfaces.mem.line(session.lastX, session.lastY, x, y);
  session.lastX = x;
  session.lastY = y;
}

void lineFigure(const MainContext& context, DrawingSurface& surface) {
  const CanvasSession& session = context.session;
  surface.line(session.anchorX, session.anchorY, session.lastX, session.lastY);
}

// Select Point leaves the select and stamp buttons as they are.
constexpr int kButtonsClearedBySelectPoint = 9;

}  // namespace

void freehandDrag(MainContext& context, float x, float y) { strokeTo(context, x, y); }

void linePress(MainContext& context) { startRubberBand(context, lineFigure); }

void lineDrag(MainContext& context, float x, float y) { dragRubberBand(context, x, y, lineFigure); }

void lineRelease(MainContext& context) { commitFigure(context, lineFigure); }

void multiLineDrag(MainContext& context, float x, float y) {
  context.session.lastX = context.state.pointX;
  context.session.lastY = context.state.pointY;
  strokeTo(context, x, y);
}

void selectPoint(MainContext& context) {
  MainControls& controls = context.controls;
  placeMarkerAtPoint(controls, context.state);
  for (int i = 0; i < kButtonsClearedBySelectPoint; ++i) controls.toolButtonDown[i] = false;
  controls.markerVisible = true;
  context.state.pointPicking = 1;
  context.state.currentTool = ToolCode::PickPoint;
}

}  // namespace velmora
