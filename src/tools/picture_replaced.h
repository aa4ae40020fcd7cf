#pragma once

#include "model/main_context.h"

namespace velmora {

// A command replaced the committed picture or changed its size (open, zoom, undo, redo): the
// current tool's hook runs, and the outline of a text or picture waiting to be placed shows again.
void canvasPictureReplaced(MainContext& context);

}  // namespace velmora
