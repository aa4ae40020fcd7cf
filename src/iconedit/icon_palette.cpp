/*
 * Hands one colour from the dialog to the main window's left-button colour and to the grid's pen,
 * fill and swatch, so that the next stroke matches the swatch.
 */
#include "iconedit/icon_palette.h"

namespace velmora {

void choosePaletteColour(IconEditorContext& context) {
  CommonDialog& dialog = context.services.dialog;
  if (!dialog.showColour()) return;
  const Colour colour = dialog.colour;
  context.state.leftColor = colour;
  DrawingSurface& grid = context.surfaces.grid;
  grid.setPenColour(colour);
  context.surfaces.swatch.setBackColour(colour);
  grid.setFillColour(colour);
}

}  // namespace velmora
