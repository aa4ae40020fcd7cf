// Flood fill (code 5) and retrieve colour (code 4): both act where the button comes up and have
// no press or drag step.
#include "model/button_colours.h"
#include "tools/tool.h"
#include "tools/tool_image.h"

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

void drawFloodFillImage(Sketch& s) {
  // A tipped bucket pouring paint.
  s.pen(kImageInk, 1.2);
  s.brush(kWhite);
  s.polygon({{3, 6}, {8, 1.5}, {13, 6.5}, {8, 11.5}});
  s.noPen();
  s.brush(kImagePaint);
  s.ellipse({11.5, 9, 3, 5});
}

const Tool& retrieveColourTool() { return theTool<RetrieveColourTool>(); }

void drawRetrieveColourImage(Sketch& s) {
  // A dropper: glass tube, bulb and the drop it took up.
  s.pen(kImageInk, 2.5, SketchStroke::Round);
  s.line({4, 12}, {10, 6});
  s.noPen();
  s.brush(kImageInk);
  s.ellipse({9.5, 1.5, 5, 5});
  s.brush(kImagePaint);
  s.ellipse({1.5, 12.5, 3, 3});
}

}  // namespace velmora
