// Circle (code 2) and box (code 7): the anchor and the last point are opposite corners of the
// shape's rectangle, in either order. Drags move a rubber band on the canvas; the release draws
// the shape, outline in the pen and inside in the fill, on the canvas and the mirror.
#include "tools/rubber_band_tool.h"
#include "tools/tool_image.h"

namespace velmora {
namespace {

class CircleTool final : public RubberBandTool {
 protected:
  void drawFigure(const MainContext& context, DrawingSurface& surface) const override {
    const CanvasSession& session = context.session;
    surface.ellipse(session.anchorX, session.anchorY, session.lastX, session.lastY);
  }
};

// The box's corners are rounded by a quarter of an ellipse curveX wide and curveY high.
class BoxTool final : public RubberBandTool {
 protected:
  void drawFigure(const MainContext& context, DrawingSurface& surface) const override {
    const CanvasSession& session = context.session;
    surface.roundedBox(session.anchorX, session.anchorY, session.lastX, session.lastY, context.state.curveX,
                       context.state.curveY);
  }
};

}  // namespace

const Tool& circleTool() { return theTool<CircleTool>(); }

void drawCircleImage(Sketch& s) {
  s.pen(kImageInk, 1.2);
  s.ellipse({1.5, 3.5, 13, 9});
}

const Tool& boxTool() { return theTool<BoxTool>(); }

void drawBoxImage(Sketch& s) {
  s.pen(kImageInk, 1.2);
  s.roundedRect({1.5, 3.5, 13, 9}, 3);
}

}  // namespace velmora
