#pragma once

#include "model/colour_slot.h"
#include "model/main_context.h"

namespace velmora {

// Each of the five colours has an Options menu command and a swatch.

// The colour command of a slot, run by its menu item and by a click on its swatch: shows the
// colour dialog (one object shared by all five, opened on the slot's present colour) and applies
// the colour chosen. A cancel changes no colour.
//   Fill: fill colour of the canvas and the mirror, and swatch Picture4; nothing stored in a record.
//   Left: leftColor, pen colour of the canvas and the mirror, and swatch Picture3.
//   Right, ShiftLeft, ShiftRight: the button colour and its swatch only; the pens take it at
//   the next press of that slot.
void chooseColour(MainContext& context, ColourSlot slot);

// The mouse over a slot's swatch: the help line explains the swatch.
void showSwatchHelp(MainControls& controls, ColourSlot slot);

}  // namespace velmora
