#pragma once

#include "iconedit/icon_editor_context.h"

namespace velmora {

// File > Open: the top-left 32 x 32 pixels of a picture file, unscaled, become the grid; an
// icon's transparent pixels become white cells. A cancel does nothing; a file that cannot be
// read is named in a message and leaves the grid as it was.
void openIcon(IconEditorContext& context);

// File > Save As: the grid as of the preview, one pixel per cell, as a 32 x 32 icon file for a
// name ending in ".ico" and a 24-bit BMP otherwise. Returns whether it was saved: false after a
// cancel or after a failure, which has been shown.
bool saveIconAs(IconEditorContext& context);

}  // namespace velmora
