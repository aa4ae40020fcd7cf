#pragma once

#include "core/main_context.h"

namespace velmora {

// Draws a tool's figure between the anchor (anchorX, anchorY) and the last point (lastX, lastY)
// on one surface, with that surface's pen, fill and draw mode.
using Figure = void (*)(const MainContext& context, DrawingSurface& surface);

// Press step of the tools that drag out a figure from the press point (line, circle, box): the
// press point becomes the anchor and the band is drawn there once, so that the first drag takes
// away a band that is on the canvas. Of the three only a line shows anything there (a dot).
void startRubberBand(MainContext& context, Figure figure);

// Drag step of the tools that drag out a figure from the press point (line, circle, box). The
// canvas is in invert mode, so drawing the figure again where it was takes the old band away;
// then the band is drawn to the pointer. The mirror is not touched.
void dragRubberBand(MainContext& context, float x, float y, Figure figure);

// Release step of those tools: the final figure on the canvas, then on the mirror. It covers
// exactly the pixels of the last band, so nothing of the band is left.
void commitFigure(MainContext& context, Figure figure);

}  // namespace velmora
