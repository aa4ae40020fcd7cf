#include "tools/fill_tools.h"

#include "core/button_colours.h"

namespace velmora {

void floodFillRelease(MainContext& context, double x, double y) {
  DrawingSurface& canvas = context.surfaces.picture1;
  const FloodMode mode = context.state.fillMode == 0 ? FloodMode::Border : FloodMode::Surface;
  // Read once, before the canvas is filled: the mirror is filled over the same colour even where
  // it differs from the canvas.
  const Colour colour = mode == FloodMode::Border ? Colour(context.state.leftColor) : canvas.readPoint(x, y);
  for (DrawingSurface* surface : {&canvas, &context.surfaces.mem}) {
    // Like every fill of the program, preceded by an empty line that moves the text position on.
    surface->printText(QString());
    surface->floodFill(x, y, colour, mode);
  }
}

void retrieveColourRelease(MainContext& context, double x, double y) {
  const Colour colour = context.surfaces.picture1.readPoint(x, y);
  if (colour == kNoColour) return;
  setButtonColour(context.state, context.controls, context.state.colorSlot, colour);
}

}  // namespace velmora
