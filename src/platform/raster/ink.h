#pragma once

#include <cstdint>

#include "platform/raster/colour.h"
#include "platform/raster/drawing_surface.h"
#include "platform/raster/pixel_format.h"

namespace velmora {

// What a set of pixels is painted with, and which of them an operation touches: every pixel, only
// those of an 8 x 8 hatch pattern anchored at the surface's origin, or none (the transparent fill).
struct Ink {
  Pixel colour = kOpaque;
  // Row masks of the hatch pattern: bit (x & 7) of mask (y & 7). Null: every pixel.
  const std::uint8_t* hatch = nullptr;
  bool touches = true;
};

Ink solidInk(Colour colour);
Ink fillInk(FillStyle style, Colour colour);

}  // namespace velmora
