// Select (code 10). While it is current, selectionBase holds the committed picture without the
// dotted select rectangle, and the canvas draws dotted lines.
#include "model/canvas_size.h"
#include "tools/text_placement.h"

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
  void left(MainContext& context) const override {
    setCanvasPicture(context, context.session.selectionBase);
    showPendingTextOutline(context);
    context.session.selectionActive = false;
  }
  // Leaving the tool (or its next press) puts selectionBase back on the canvas; retaking it here
  // keeps that from bringing back the picture from before the command.
  void pictureReplaced(MainContext& context) const override {
    context.session.selectionBase = context.surfaces.mirror.image();
  }
};

}  // namespace

const Tool& selectTool() { return theTool<SelectTool>(); }

}  // namespace velmora
