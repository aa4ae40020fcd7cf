#pragma once

#include "model/main_context.h"

namespace velmora {

// The mouse wheel over the canvas moves it through the same scroll bars that the user can drag:
// the vertical bar, or the horizontal one when `horizontal`. A notch (an angle delta of 120, in
// eighths of a degree) moves a tenth of the viewport, so that about ten notches cross it; the
// bars' own arrows keep their step of one pixel. A disabled bar does not move.
void canvasWheel(MainContext& context, int angleDelta, bool horizontal);

}  // namespace velmora
