#pragma once

#include "model/colour_slot.h"
#include "model/editor_state.h"
#include "model/main_controls.h"

namespace velmora {

// Stores a colour in the button colour of a slot (leftColor, rightColor, shiftLeftColor,
// shiftRightColor) and shows it on that slot's swatch. None and Fill store nothing.
void setButtonColour(EditorState& state, MainControls& controls, ColourSlot slot, Colour colour);

// The pen colour of a press with that slot; None (no press yet) draws in leftColor.
Colour buttonColour(const EditorState& state, ColourSlot slot);

}  // namespace velmora
