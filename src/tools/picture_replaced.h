#pragma once

#include "model/main_context.h"

namespace velmora {

// A command replaced the committed picture or changed its size (open, zoom, undo, redo, resize,
// attributes): the current tool's hook runs, and the waiting outlines show again.
void canvasPictureReplaced(MainContext& context);

// The canvas was given the committed picture again, which took the outlines of a text or a
// picture waiting to be placed with it: they show again where they were.
void showPendingOutlines(MainContext& context);

}  // namespace velmora
