#pragma once

#include "platform/raster/drawing_surface.h"

namespace velmora {

// The frame a waiting text or picture shows where it would go. It is drawn inverted, so drawing
// it again takes it away, and always solid and one pixel wide: the select tool makes the
// canvas's lines dotted and the pen width may change while the frame waits, and a frame taken
// away in another style than it was drawn in would leave pixels behind. The canvas stays in
// invert mode afterwards; its line style and pen width are as they were.
void toggleInvertedFrame(DrawingSurface& canvas, double left, double top, double right, double bottom);

}  // namespace velmora
