// Text (code 9): the press asks for a text, whose outline then follows the pointer until the
// next press places it (tools/canvas_overlays.h).
#include "tools/canvas_overlays.h"
#include "tools/tool_image.h"

namespace velmora {
namespace {

class TextTool final : public Tool {
 public:
  void press(MainContext& context, CanvasPoint point) const override {
    context.surfaces.canvas.setDrawMode(DrawMode::Invert);
    CanvasSession& session = context.session;
    session.anchorX = session.lastX = point.x;
    session.anchorY = session.lastY = point.y;
    // A cancel gives an empty text, which starts nothing: the next press asks again.
    beginTextPlacementAt(context, point, context.services.inputBox.ask(QStringLiteral("TEXT")));
  }
};

}  // namespace

const Tool& textTool() { return theTool<TextTool>(); }

void drawTextImage(Sketch& s) {
  // A capital A in strokes, so the picture does not depend on the fonts installed.
  s.pen(kImageInk, 1.5);
  s.line({3, 14}, {8, 2});
  s.line({8, 2}, {13, 14});
  s.line({5, 10}, {11, 10});
}

}  // namespace velmora
