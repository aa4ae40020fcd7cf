// Spray (code 3): each move while the button is held sprays one burst around the pointer.
#include "tools/spray_burst.h"
#include "tools/tool.h"
#include "tools/tool_image.h"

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

void drawSprayImage(Sketch& s) {
  // A burst of dots thinning out from its centre.
  constexpr SketchPoint kDots[] = {{7, 7}, {8, 8}, {6, 9},  {9, 6},   {5, 6},  {10, 9}, {8, 4},  {6, 11}, {11, 7},
                                   {4, 8}, {9, 11}, {3, 5}, {12, 4}, {13, 10}, {7, 13}, {2, 10}, {10, 2}, {4, 2}};
  s.pen(kImageAccent, 1);
  for (const SketchPoint dot : kDots) s.point(dot);
}

}  // namespace velmora
