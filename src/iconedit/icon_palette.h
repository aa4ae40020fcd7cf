#pragma once

#include "iconedit/icon_editor_context.h"

namespace velmora {

// A click on the palette swatch: the colour chosen in the colour dialog becomes the drawing
// colour of the grid and the main window's left-button colour. A cancel changes nothing.
void choosePaletteColour(IconEditorContext& context);

}  // namespace velmora
