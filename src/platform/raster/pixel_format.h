#pragma once

#include <cstdint>

#include "platform/raster/colour.h"

namespace velmora {

// Pixel buffers hold 0xAARRGGBB words (Qt's RGB32/ARGB32 layout). Surfaces keep alpha at 0xFF;
// icon pictures use alpha 0 for their transparent pixels. This is the one place that converts
// between that layout and Colour.
using Pixel = std::uint32_t;

constexpr Pixel kOpaque = 0xFF000000u;

constexpr Pixel pixelFromColour(Colour colour) {
  return kOpaque | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

constexpr Colour colourFromPixel(Pixel pixel) {
  return (pixel >> 16 & 0xFFu) | (pixel & 0xFF00u) | (pixel & 0xFFu) << 16;
}

constexpr bool isTransparent(Pixel pixel) { return (pixel >> 24) == 0; }

}  // namespace velmora
