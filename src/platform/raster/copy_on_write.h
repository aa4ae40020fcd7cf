#pragma once

#include <memory>

#include "platform/raster/pixel_buffer.h"

namespace velmora {

// A surface writes only into a buffer it alone holds: pictures taken from it keep the pixels
// they were given. While a picture still holds the buffer, the surface moves to a buffer over the
// same bands, and each band is copied when a row of it is first written (PixelBuffer::writableRow).
inline PixelBuffer& ownPixels(std::shared_ptr<PixelBuffer>& pixels) {
  if (pixels.use_count() > 1) pixels = pixels->share();
  return *pixels;
}

// The same for work that overwrites every pixel: a buffer that shares anything is swapped for a
// new one of the given size, without copying what it held.
inline PixelBuffer& ownPixelsForOverwrite(std::shared_ptr<PixelBuffer>& pixels, int width, int height) {
  if (pixels.use_count() > 1 || pixels->width() != width || pixels->height() != height || !pixels->ownsEveryBand()) {
    pixels = PixelBuffer::create(width, height);
  }
  return *pixels;
}

}  // namespace velmora
