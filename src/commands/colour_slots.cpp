/*
 * Runs the colour dialog for one slot and passes the answer to the places that use it, and
 * supplies the help text of the swatches. Fill takes its own path both ways: its present colour
 * comes from the canvas and the choice goes to both surfaces, while the other slots go through
 * buttonColour and setButtonColour.
 */
#include "commands/colour_slots.h"

#include "model/button_colours.h"

namespace velmora {
namespace {

Colour presentColour(const MainContext& context, ColourSlot slot) {
  if (slot == ColourSlot::Fill) return context.surfaces.canvas.fillColour();
  return buttonColour(context.state, slot);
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
    // None has no text of its own, so showSwatchHelp empties the help line for it.
    case ColourSlot::None:
      break;
  }
  return {};
}

}  // namespace

void chooseColour(MainContext& context, ColourSlot slot) {
  CommonDialog& dialog = context.services.dialog;
  // Must be set before each showing: the dialog is shared, and may still hold the colour chosen
  // for another slot.
  dialog.colour = presentColour(context, slot);
  if (!dialog.showColour()) return;
  const Colour colour = dialog.colour;
  if (slot == ColourSlot::Fill) {
    onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) { surface.setFillColour(colour); });
    context.controls.fillSwatch = colour;
    return;
  }
  setButtonColour(context.state, context.controls, slot, colour);
  if (slot == ColourSlot::Left)
    onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) { surface.setPenColour(colour); });
}

void showSwatchHelp(MainControls& controls, ColourSlot slot) { controls.help = swatchHelpText(slot); }

}  // namespace velmora
