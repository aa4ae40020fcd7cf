/*
 * Lets the user change one drawing colour through the common dialog, and supplies the help text
 * for its swatch. A choice starts from the slot's present colour and, once confirmed, goes where
 * that slot is kept: the fill colour on the drawing surfaces, a button colour in the editor state.
 */
#include "options/colour_slots.h"

#include "core/button_colours.h"

namespace velmora {
namespace {

// The slot's number is passed on as the button's index, so renumbering the enumerators would
// change which colour is read and stored.
Colour presentColour(const MainContext& context, ColourSlot slot) {
  if (slot == ColourSlot::Fill) return context.surfaces.picture1.fillColour();
  return buttonColour(context.state, int(slot));
}

// Word for word as the program has always shown them, slips of the pen included.
QString swatchHelpText(ColourSlot slot) {
  switch (slot) {
    case ColourSlot::Fill:
      return QStringLiteral("Fill color. (Color used with fill tool and all filled in shapes)");
    case ColourSlot::Left:
      return QStringLiteral("Color used when drawing with the left mouse button. Double click to change");
    case ColourSlot::Right:
      return QStringLiteral("Color used when drawing with the right mouse button. Double click to change");
    case ColourSlot::ShiftLeft:
      return QStringLiteral(
          "Color used when holding shift and drawing with the left mouse button. Double click to change");
    case ColourSlot::ShiftRight:
      return QStringLiteral(
          "Color used when holdiong shift and drawing with the right mouse button. Double click to change.");
  }
  return {};
}

}  // namespace

void chooseColour(MainContext& context, ColourSlot slot) {
  CommonDialog& dialog = context.services.dialog;
  dialog.colour = presentColour(context, slot);
  // A dismissed dialog leaves the slot, the surfaces and the swatch as they were.
  if (!dialog.showColour()) return;
  const Colour colour = dialog.colour;
  MainSurfaces& surfaces = context.surfaces;
  switch (slot) {
    case ColourSlot::Fill:
      // Both surfaces take the colour, or shapes filled later would differ between them.
      surfaces.picture1.setFillColour(colour);
      surfaces.mem.setFillColour(colour);
      context.controls.picture4 = colour;
      break;
    case ColourSlot::Left:
      setButtonColour(context.state, context.controls, int(slot), colour);
      // Of the button colours, only the left one also becomes the pen of both surfaces here.
      surfaces.picture1.setPenColour(colour);
      surfaces.mem.setPenColour(colour);
      break;
    case ColourSlot::Right:
    case ColourSlot::ShiftLeft:
    case ColourSlot::ShiftRight:
      setButtonColour(context.state, context.controls, int(slot), colour);
      break;
  }
}

void showSwatchHelp(MainControls& controls, ColourSlot slot) { controls.help = swatchHelpText(slot); }

}  // namespace velmora
