#pragma once

#include "model/main_context.h"

namespace velmora {

// Something put a new picture on the canvas, which took the outline of a waiting text or picture
// with it: the outline is shown again where it was, so that the next move or press takes away
// an outline that is there.
void showPendingOutlines(MainContext& context);

}  // namespace velmora
