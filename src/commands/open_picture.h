#pragma once

#include "model/main_context.h"

namespace velmora {

// File > Open: loads the chosen picture file into the canvas and its mirror, shown from its
// top-left corner with the scroll bars at their start, and makes it the undo snapshot and the
// zoom-1 picture. The dialog's file name is emptied, so the next Open or Save dialog starts
// without one. A cancel does nothing; a file that cannot be loaded is named in a message
// together with the reason, and the canvas, mirror, snapshot and base sizes stay.
void openPicture(MainContext& context);

}  // namespace velmora
