#pragma once

#include "model/main_context.h"

namespace velmora {

// The select rectangle between (anchorX, anchorY) and (lastX, lastY) on the canvas only, in its
// pen, line style and draw mode, never filled: a rectangle outline with square corners.
void drawSelectOutline(MainContext& context);

}  // namespace velmora
