#include "model/button_colours.h"

namespace velmora {
namespace {

// Calls `use` with where a button slot's colour is kept (a member of EditorState) and its swatch
// (a member of MainControls): the one place that pairs them. None (no press yet) stands for Left.
template <typename Use>
void atButtonSlot(ColourSlot slot, Use use) {
  switch (slot) {
    case ColourSlot::Right:
      return use(&EditorState::rightColor, &MainControls::rightSwatch);
    case ColourSlot::ShiftLeft:
      return use(&EditorState::shiftLeftColor, &MainControls::shiftLeftSwatch);
    case ColourSlot::ShiftRight:
      return use(&EditorState::shiftRightColor, &MainControls::shiftRightSwatch);
    default:
      return use(&EditorState::leftColor, &MainControls::leftSwatch);
  }
}

}  // namespace

void setButtonColour(EditorState& state, MainControls& controls, ColourSlot slot, Colour colour) {
  if (slot == ColourSlot::None || slot == ColourSlot::Fill) return;
  atButtonSlot(slot, [&](auto kept, auto swatch) {
    state.*kept = colour;
    controls.*swatch = colour;
  });
}

Colour buttonColour(const EditorState& state, ColourSlot slot) {
  Colour colour = 0;
  atButtonSlot(slot, [&](auto kept, auto) { colour = state.*kept; });
  return colour;
}

}  // namespace velmora
