#pragma once

#include "core/editor_state.h"
#include "core/main_controls.h"

namespace velmora {

// Stores a colour in the button colour that a colorSlot value names (1 leftColor, 2 rightColor,
// 3 shiftLeftColor, 4 shiftRightColor) and shows it on that slot's swatch (Picture3, Picture8,
// Picture11, Picture12). Any other slot, such as 0 before the first press, stores nothing.
void setButtonColour(EditorState& state, MainControls& controls, int slot, Colour colour);

// The pen colour of a press with that slot; slot 0 (no press yet) draws in leftColor.
Colour buttonColour(const EditorState& state, int slot);

}  // namespace velmora
