/*
 * Maps a slot number to one of four button colours, keeping the stored colour and its swatch in
 * step.
 */
#include "core/button_colours.h"

namespace velmora {

void setButtonColour(EditorState& state, MainControls& controls, int slot, Colour colour) {
  switch (slot) {
    case 1:
      state.leftColor = colour;
      controls.picture3 = colour;
      break;
    case 2:
      state.rightColor = colour;
      controls.picture8 = colour;
      break;
    case 3:
      state.shiftLeftColor = colour;
      controls.picture11 = colour;
      break;
    case 4:
      state.shiftRightColor = colour;
      controls.picture12 = colour;
      break;
    // An unknown slot is ignored here, whereas `buttonColour` answers it with `leftColor`.
    default:
      break;
  }
}

Colour buttonColour(const EditorState& state, int slot) {
  switch (slot) {
    case 2:
      return state.rightColor;
    case 3:
      return state.shiftLeftColor;
    case 4:
      return state.shiftRightColor;
    // Slot 1 has no case of its own and ends here together with 0.
    default:
      return state.leftColor;
  }
}

}  // namespace velmora
