#pragma once

#include "model/main_context.h"

namespace velmora {

// Edit > Undo: the committed picture goes to the redo holder and the undo snapshot comes back on
// the canvas and the mirror. Redo is its mirror image, so the two toggle between two pictures.
void undo(MainContext& context);
void redo(MainContext& context);

}  // namespace velmora
