#pragma once

#include "core/main_context.h"

namespace velmora {

// Freehand (code 0): each drag adds the segment from the last point to the pointer, on the
// canvas and the mirror.
void freehandDrag(MainContext& context, float x, float y);

// Line (code 1): a rubber band from the press point follows the drags; the release draws it.
void linePress(MainContext& context);
void lineDrag(MainContext& context, float x, float y);
void lineRelease(MainContext& context);

// Multi-line (code 6): each drag draws a line from the fixed point (pointX, pointY) to the
// pointer, so a drag paints a fan.
void multiLineDrag(MainContext& context, float x, float y);

// Tools > "Select Point": until the next tool-bar click, presses move the multi-line point.
void selectPoint(MainContext& context);

}  // namespace velmora
