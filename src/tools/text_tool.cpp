// Text (code 9): the press asks for a text, whose outline then follows the pointer until the
// next press places it (tools/text_placement.h).
#include "tools/text_placement.h"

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

}  // namespace velmora
