#pragma once

#include "core/main_context.h"

namespace velmora {

// The release steps of the flood fill and retrieve-colour tools, at (x, y) in canvas pixels.
// Neither has a press or drag step of its own.

// Fills the area at the point on the canvas and then on the mirror, each in its own fill colour
// and fill style. In fill mode 1 both fills cover the area of the colour read on the canvas at
// the point; in mode 0 they spread up to a border of leftColor.
void floodFillRelease(MainContext& context, double x, double y);

// Takes the canvas's colour at the point into the button colour of the press (colorSlot) and its
// swatch. The pen colours wait for the next press of that slot. A release outside the canvas
// reads no colour and changes nothing.
void retrieveColourRelease(MainContext& context, double x, double y);

}  // namespace velmora
