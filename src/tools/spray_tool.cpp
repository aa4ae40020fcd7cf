// Spray (code 3): each move while the button is held sprays one burst around the pointer.
#include "tools/spray_burst.h"
#include "tools/tool.h"

namespace velmora {
namespace {

class SprayTool final : public Tool {
 public:
  // The centre dot shows where the spray is, on the canvas alone: a repaint takes it away.
  void drag(MainContext& context, CanvasPoint point) const override {
    MainSurfaces& surfaces = context.surfaces;
    surfaces.canvas.setDrawMode(DrawMode::Copy);
    surfaces.canvas.setPoint(point.x, point.y);
    sprayBurst(context.services.random, context.state.sprayThickness, context.state.sprayDensity, point.x, point.y,
               [&](double x, double y) {
                 onCanvasThenMirror(surfaces, [&](DrawingSurface& surface) { surface.setPoint(x, y); });
               });
  }
};

}  // namespace

const Tool& sprayTool() { return theTool<SprayTool>(); }

}  // namespace velmora
