#pragma once

#include <algorithm>

#include "model/canvas_session.h"
#include "platform/raster/pixel_rect.h"
#include "platform/raster/pixel_rounding.h"

namespace velmora {

// The rectangle the select tool left between its press point (anchorX, anchorY) and its last
// point (lastX, lastY), either of which may be the top-left one, in whole pixels as the surfaces
// round them. A drag that ran off the canvas selects past the picture's edge too.
inline PixelRect selectionRect(const CanvasSession& session) {
  const int x1 = roundToPixel(session.anchorX);
  const int y1 = roundToPixel(session.anchorY);
  const int x2 = roundToPixel(session.lastX);
  const int y2 = roundToPixel(session.lastY);
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace velmora
