// Stamp (code 11).
#include "tools/tool.h"
#include "tools/tool_image.h"

namespace velmora {
namespace {

// The stamp at its own size, its top-left corner at the point; an icon's clear pixels leave the
// picture under them. An empty stamp paints nothing.
void stampAt(MainContext& context, CanvasPoint point) {
  const Picture& stamp = context.surfaces.stampicon;
  onCanvasThenMirror(context.surfaces,
                     [&](DrawingSurface& surface) { surface.paintPicture(stamp, point.x, point.y); });
}

class StampTool final : public Tool {
 public:
  // A stamp that is an icon shows itself as the canvas pointer, instead of the crosshair.
  ChosenPointer chosen(MainContext& context) const override {
    const Picture& stamp = context.surfaces.stampicon;
    if (!stamp.isIcon()) return ChosenPointer::Crosshair;
    context.services.pointers.setCanvasPointerIcon(stamp);
    return ChosenPointer::Tool;
  }

  void press(MainContext& context, CanvasPoint point) const override { stampAt(context, point); }

  // With stamping on drag, any button down leaves a stamp at every move the canvas reports, so
  // the spacing of the trail follows the speed of the hand.
  void moved(MainContext& context, CanvasPoint point, int buttons) const override {
    if (buttons != 0 && context.state.stampOnDrag) stampAt(context, point);
  }
};

}  // namespace

const Tool& stampTool() { return theTool<StampTool>(); }

void drawStampImage(Sketch& s) {
  // A rubber stamp: knob, handle, block and the mark it leaves.
  s.noPen();
  s.brush(kImageInk);
  s.ellipse({5.5, 0.5, 5, 4});
  s.rect({7, 4, 2, 4});
  s.rect({3, 8, 10, 3});
  s.brush(kImagePaint);
  s.rect({2, 13, 12, 2});
}

}  // namespace velmora
