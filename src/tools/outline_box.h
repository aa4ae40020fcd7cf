#pragma once

#include "platform/raster/drawing_surface.h"

namespace velmora {

// The box of an outline that follows the pointer on the canvas alone (a text or a picture
// waiting to be placed): one pixel wide, solid, unfilled and inverted, whatever pen, line and
// fill style the canvas has meanwhile, so that drawing it again at the same place always takes
// it away. The canvas's styles are left as they were; its draw mode stays invert.
void invertOutlineBox(DrawingSurface& canvas, double x1, double y1, double x2, double y2);

}  // namespace velmora
