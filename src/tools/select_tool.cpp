// Select (code 10). While it is current, selectionBase holds the committed picture without the
// dotted select rectangle, and the canvas draws dotted lines.
#include "model/canvas_size.h"
#include "tools/canvas_overlays.h"
#include "tools/tool.h"
#include "tools/tool_image.h"

namespace velmora {
namespace {

class SelectTool final : public Tool {
 public:
  ChosenPointer chosen(MainContext& context) const override {
    context.session.selectionBase = context.surfaces.mirror.image();
    context.surfaces.canvas.setLineStyle(LineStyle::Dotted);
    return ChosenPointer::Crosshair;
  }
  // Leaving the tool, or choosing it again, puts back the picture without its rectangle.
  void left(MainContext& context) const override { dropSelection(context); }
  // The old rectangle goes by putting the clean picture back on both surfaces; a new selection
  // starts at the press point.
  void press(MainContext& context, CanvasPoint point) const override {
    const Picture& base = context.session.selectionBase;
    context.surfaces.mirror.setPicture(base);
    setCanvasPicture(context, base);
    context.session.anchorX = point.x;
    context.session.anchorY = point.y;
  }
  // The canvas is in invert mode: drawing the rectangle again takes it away, then it is drawn to
  // the pointer. A press without a drag draws none and leaves selectionActive as it was.
  void drag(MainContext& context, CanvasPoint point) const override {
    CanvasSession& session = context.session;
    session.selectionActive = true;
    drawSelectOutline(context);
    session.lastX = point.x;
    session.lastY = point.y;
    drawSelectOutline(context);
  }
  // A rectangle the user never let go of marks nothing.
  void pressLost(MainContext& context) const override { dropSelection(context); }
  // Leaving the tool (or its next press) puts selectionBase back on the canvas; retaking it here
  // keeps that from bringing back the picture from before the command.
  void pictureReplaced(MainContext& context) const override {
    context.session.selectionBase = context.surfaces.mirror.image();
  }

 private:
  static void dropSelection(MainContext& context) {
    {
      const OverlaysLifted lifted(context, CanvasChange::View);
      setCanvasPicture(context, context.session.selectionBase);
    }
    context.session.selectionActive = false;
  }
};

}  // namespace

const Tool& selectTool() { return theTool<SelectTool>(); }

void drawSelectImage(Sketch& s) {
  s.pen(kImageInk, 1, SketchStroke::Dotted);
  s.rect({1.5, 2.5, 12, 10});
}

}  // namespace velmora
