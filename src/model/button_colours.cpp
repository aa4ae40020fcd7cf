#include "model/button_colours.h"

namespace velmora {

void setButtonColour(EditorState& state, MainControls& controls, ColourSlot slot, Colour colour) {
  switch (slot) {
    case ColourSlot::Left:
      state.leftColor = colour;
      controls.leftSwatch = colour;
      break;
    case ColourSlot::Right:
      state.rightColor = colour;
      controls.rightSwatch = colour;
      break;
    case ColourSlot::ShiftLeft:
      state.shiftLeftColor = colour;
      controls.shiftLeftSwatch = colour;
      break;
    case ColourSlot::ShiftRight:
      state.shiftRightColor = colour;
      controls.shiftRightSwatch = colour;
      break;
    case ColourSlot::None:
    case ColourSlot::Fill:
      break;
  }
}

Colour buttonColour(const EditorState& state, ColourSlot slot) {
  switch (slot) {
    case ColourSlot::Right:
      return state.rightColor;
    case ColourSlot::ShiftLeft:
      return state.shiftLeftColor;
    case ColourSlot::ShiftRight:
      return state.shiftRightColor;
    default:
      return state.leftColor;
  }
}

}  // namespace velmora
