#pragma once

#include "model/main_context.h"

namespace velmora {

// Edit > Clear: the canvas and the mirror turn white at their present size. The picture before
// goes into the undo snapshot, but Undo is not enabled by it.
void clearPicture(MainContext& context);

}  // namespace velmora
