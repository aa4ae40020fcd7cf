// Stamp (code 11).
#include "tools/tool.h"

namespace velmora {
namespace {

class StampTool final : public Tool {
 public:
  // A stamp that is an icon shows itself as the canvas pointer, instead of the crosshair.
  ChosenPointer chosen(MainContext& context) const override {
    const Picture& stamp = context.surfaces.stampicon;
    if (!stamp.isIcon()) return ChosenPointer::Crosshair;
    context.services.pointers.setCanvasPointerIcon(stamp);
    return ChosenPointer::Tool;
  }
};

}  // namespace

const Tool& stampTool() { return theTool<StampTool>(); }

}  // namespace velmora
