#pragma once

#include <memory>

#include "platform/raster/pixel_buffer.h"

namespace velmora {

// A surface writes into its buffer only while it is the buffer's sole owner: pictures taken from
// it keep the pixels they were given. The copies come from PixelBuffer::create, whose pool hands
// back a released buffer, so a snapshot followed by a write costs one copy and no fresh pages.
inline PixelBuffer& ownPixels(std::shared_ptr<PixelBuffer>& pixels) {
  if (pixels.use_count() > 1) pixels = pixels->clone();
  return *pixels;
}

// The same for work that overwrites every pixel: a shared buffer is swapped for an unshared one
// of the given size without copying what it held.
inline PixelBuffer& ownPixelsForOverwrite(std::shared_ptr<PixelBuffer>& pixels, int width, int height) {
  if (pixels.use_count() > 1 || pixels->width() != width || pixels->height() != height) {
    pixels = PixelBuffer::create(width, height);
  }
  return *pixels;
}

}  // namespace velmora
