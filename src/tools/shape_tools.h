#pragma once

#include "core/main_context.h"

namespace velmora {

// Circle (code 2) and box (code 7): the anchor and the last point are opposite corners of the
// shape's rectangle. Drags move a rubber band on the canvas; the release draws the shape, outline
// in the pen and inside in the fill, on the canvas and the mirror.
void circlePress(MainContext& context);
void circleDrag(MainContext& context, float x, float y);
void circleRelease(MainContext& context);

// The box's corners are rounded by a quarter of an ellipse curveX wide and curveY high.
void boxPress(MainContext& context);
void boxDrag(MainContext& context, float x, float y);
void boxRelease(MainContext& context);

}  // namespace velmora
