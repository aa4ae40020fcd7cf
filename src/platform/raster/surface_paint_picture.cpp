/*
 * Paints pictures at their own size, stretched, or from part of the source. The paintPicture
 * overloads turn surface units into a pixel placement and go through State::blit, which records
 * the damage. setScaledPicture instead replaces the whole surface and records its full bounds.
 */
#include <algorithm>

#include "platform/raster/copy_on_write.h"
#include "platform/raster/drawing_surface.h"
#include "platform/raster/picture_blit.h"
#include "platform/raster/pixel_rounding.h"
#include "platform/raster/surface_state.h"

namespace velmora {

PixelRect DrawingSurface::State::blit(const Picture& picture, const BlitPlacement& placement) {
  return record(blitPicture(pixels, picture, placement, blitScratch));
}

void DrawingSurface::setScaledPicture(const Picture& picture, int width, int height) {
  State& s = *state_;
  PixelBuffer& pixels = ownPixelsForOverwrite(s.pixels, std::max(width, 0), std::max(height, 0));
  // For an empty picture, or a kind other than a bitmap, the back colour shows wherever the blit
  // paints nothing.
  if (picture.kind() != Picture::Kind::Bitmap || picture.isEmpty()) pixels.fill(pixelFromColour(s.backColour));
  const PixelRect whole{0, 0, picture.width(), picture.height()};
  blitPicture(s.pixels, picture, {s.bounds(), whole}, s.blitScratch);
  s.record(s.bounds());
}

PixelRect DrawingSurface::paintPicture(const Picture& picture, double x, double y) {
  const PixelPoint at = state_->pixelPoint(x, y);
  const PixelRect whole{0, 0, picture.width(), picture.height()};
  // Only the position is scaled; the picture keeps its size in pixels.
  return state_->blit(picture, {{at.x, at.y, at.x + picture.width(), at.y + picture.height()}, whole});
}

PixelRect DrawingSurface::paintPicture(const Picture& picture, double x, double y, double width,
                                       double height) {
  return paintPicture(picture, x, y, width, height, 0, 0, picture.width(), picture.height());
}

PixelRect DrawingSurface::paintPicture(const Picture& picture, double x, double y, double width,
                                       double height, double sourceX, double sourceY,
                                       double sourceWidth, double sourceHeight) {
  State& s = *state_;
  const PixelPoint from = s.pixelPoint(x, y);
  // The far corner is rounded rather than the size, so adjoining pictures meet without a gap: at
  // one unit per pixel, x 0.6 and width 1.2 cover pixels 1 to 2, and a neighbour at 1.8 starts at
  // 2.
  const PixelPoint to = s.pixelPoint(x + width, y + height);
  // The source is in the picture's own pixels.
  const int sourceLeft = roundToPixel(sourceX);
  const int sourceTop = roundToPixel(sourceY);
  const int sourceRight = roundToPixel(sourceX + sourceWidth);
  const int sourceBottom = roundToPixel(sourceY + sourceHeight);
  BlitPlacement placement;
  placement.area = {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
  placement.source = {std::min(sourceLeft, sourceRight), std::min(sourceTop, sourceBottom),
                      std::max(sourceLeft, sourceRight), std::max(sourceTop, sourceBottom)};
  // A negative width or height mirrors: from.x 10 with to.x 6 gives the area 6 to 10, flipped. A
  // negative source size only has its edges sorted.
  placement.mirrorX = to.x < from.x;
  placement.mirrorY = to.y < from.y;
  return s.blit(picture, placement);
}

}  // namespace velmora
