#pragma once

#include <algorithm>

#include "model/canvas_session.h"
#include "platform/raster/pixel_rect.h"
#include "platform/raster/pixel_rounding.h"

namespace velmora {

// The rectangle the select tool left between its press point (anchorX, anchorY) and its last
// point (lastX, lastY), either of which may be the top-left one, in whole pixels as the surfaces
// round them. It is limited to the picture: a drag that ran off the canvas selects what is on it,
// and a corner far away (a paste moves the anchor off the canvas) cannot make a huge copy.
inline PixelRect selectionRect(const CanvasSession& session, int pictureWidth, int pictureHeight) {
  const int x1 = roundToPixel(session.anchorX);
  const int y1 = roundToPixel(session.anchorY);
  const int x2 = roundToPixel(session.lastX);
  const int y2 = roundToPixel(session.lastY);
  const PixelRect rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  return rect.intersected({0, 0, pictureWidth, pictureHeight});
}

}  // namespace velmora
