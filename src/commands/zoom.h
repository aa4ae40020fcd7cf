#pragma once

#include "model/main_context.h"

namespace velmora {

constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 6;

// Zoom > X1 to X6: the canvas and the mirror become factor times the zoom-1 size and the
// committed picture is stretched (or shrunk) to fill them, pixel by pixel. A size past the
// picture limit is refused with a message and changes nothing.
void zoom(MainContext& context, int factor);

// The canvas's repaint handler: the canvas shows the committed picture again, losing any
// rubber band or outline drawn on it alone.
void repaintCanvas(MainContext& context);

}  // namespace velmora
