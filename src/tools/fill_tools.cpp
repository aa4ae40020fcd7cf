// Flood fill (code 5) and retrieve colour (code 4): both act where the button comes up and have
// no press or drag step.
#include "model/button_colours.h"
#include "tools/tool.h"

namespace velmora {
namespace {

// Fills the area at the point on the canvas and then on the mirror, each in its own fill colour
// and fill style. In fill mode 1 both fills cover the area of the colour read on the canvas at
// the point; in mode 0 they spread up to a border of leftColor.
class FloodFillTool final : public Tool {
 public:
  void release(MainContext& context, CanvasPoint point) const override {
    const FloodMode mode = context.state.fillMode == 0 ? FloodMode::Border : FloodMode::Surface;
    // Read once, before the canvas is filled: the mirror is filled over the same colour even
    // where it differs from the canvas.
    const Colour colour =
        mode == FloodMode::Border ? Colour(context.state.leftColor) : context.surfaces.canvas.readPoint(point.x, point.y);
    onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) {
      // Like every fill of the program, preceded by an empty line that moves the text position on.
      surface.printText(QString());
      surface.floodFill(point.x, point.y, colour, mode);
    });
  }
};

// Takes the canvas's colour at the point into the button colour of the press (colorSlot) and its
// swatch. The pen colours wait for the next press of that slot. A release outside the canvas
// reads no colour and changes nothing.
class RetrieveColourTool final : public Tool {
 public:
  void release(MainContext& context, CanvasPoint point) const override {
    const Colour colour = context.surfaces.canvas.readPoint(point.x, point.y);
    if (colour == kNoColour) return;
    setButtonColour(context.state, context.controls, context.state.colorSlot, colour);
  }
};

}  // namespace

const Tool& floodFillTool() { return theTool<FloodFillTool>(); }

const Tool& retrieveColourTool() { return theTool<RetrieveColourTool>(); }

}  // namespace velmora
