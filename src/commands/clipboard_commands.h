#pragma once

#include "model/main_context.h"

namespace velmora {

// Edit > Copy: the selected rectangle of the committed picture goes on the clipboard as a
// picture. The dotted rectangle leaves the screen; the selection stays.
void copySelection(MainContext& context);
// Edit > Cut: Copy, then the rectangle turns white on the canvas and the mirror.
void cutSelection(MainContext& context);
// Edit > Paste: a picture on the clipboard waits to be placed by the next press on the canvas;
// text does so through the text tool, when the user agrees. A picture wins over text.
void paste(MainContext& context);

}  // namespace velmora
