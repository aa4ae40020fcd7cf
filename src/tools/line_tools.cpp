// Freehand (code 0), line (code 1) and multi-line (code 6).
#include "model/point_marker.h"
#include "tools/rubber_band_tool.h"
#include "tools/tool_image.h"

namespace velmora {
namespace {

// A piece of a stroke stays in the picture at once: copy mode on the canvas, then the segment
// from the last point on the canvas and the mirror.
void strokeTo(MainContext& context, CanvasPoint point) {
  CanvasSession& session = context.session;
  context.surfaces.canvas.setDrawMode(DrawMode::Copy);
  onCanvasThenMirror(context.surfaces,
                     [&](DrawingSurface& surface) { surface.line(session.lastX, session.lastY, point.x, point.y); });
  session.lastX = point.x;
  session.lastY = point.y;
}

// Each drag adds the segment from the last point to the pointer.
class FreehandTool final : public Tool {
 public:
  void drag(MainContext& context, CanvasPoint point) const override { strokeTo(context, point); }
};

// A rubber band from the press point follows the drags; the release draws it.
class LineTool final : public RubberBandTool {
 protected:
  void drawFigure(const MainContext& context, DrawingSurface& surface) const override {
    const CanvasSession& session = context.session;
    surface.line(session.anchorX, session.anchorY, session.lastX, session.lastY);
  }
};

// Each drag draws a line from the fixed point (pointX, pointY) to the pointer, so a drag paints
// a fan. Choosing the tool shows the cross on that point.
class MultiLineTool final : public Tool {
 public:
  ChosenPointer chosen(MainContext& context) const override {
    placeMarkerAtPoint(context.controls, context.state);
    context.controls.markerVisible = true;
    return ChosenPointer::Crosshair;
  }
  void drag(MainContext& context, CanvasPoint point) const override {
    context.session.lastX = context.state.pointX;
    context.session.lastY = context.state.pointY;
    strokeTo(context, point);
  }
};

}  // namespace

const Tool& freehandTool() { return theTool<FreehandTool>(); }

void drawFreehandImage(Sketch& s) {
  s.pen(kImageInk, 1.5);
  s.curve({2, 12}, {{{4, 2}, {7, 2}, {8, 8}}, {{9, 14}, {12, 14}, {14, 4}}});
}

const Tool& lineTool() { return theTool<LineTool>(); }

void drawLineImage(Sketch& s) {
  s.pen(kImageInk, 1.5);
  s.line({2.5, 13.5}, {13.5, 2.5});
}

const Tool& multiLineTool() { return theTool<MultiLineTool>(); }

void drawMultiLineImage(Sketch& s) {
  // Lines fanning out from the one point they share.
  s.pen(kImageInk, 1);
  constexpr SketchPoint kPoint{2.5, 13.5};
  for (const SketchPoint end : {SketchPoint{3, 2}, {8, 2}, {13.5, 3}, {14, 8}, {14, 13}}) s.line(kPoint, end);
  s.pen(kImageAccent, 2);
  s.point(kPoint);
}

}  // namespace velmora
