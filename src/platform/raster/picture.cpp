/*
 * Both factories share one constructor, which turns a null or zero-pixel buffer into the empty
 * picture.
 */
#include "platform/raster/picture.h"

namespace velmora {

// kind_ is initialised first, so pixels is tested before it is moved from.
Picture::Picture(Kind kind, std::shared_ptr<const PixelBuffer> pixels)
    : kind_(pixels && pixels->pixelCount() > 0 ? kind : Kind::Empty),
      pixels_(kind_ == Kind::Empty ? nullptr : std::move(pixels)) {}

Picture Picture::bitmap(std::shared_ptr<const PixelBuffer> pixels) {
  return Picture(Kind::Bitmap, std::move(pixels));
}

Picture Picture::icon(std::shared_ptr<const PixelBuffer> pixels) {
  return Picture(Kind::Icon, std::move(pixels));
}

}  // namespace velmora
