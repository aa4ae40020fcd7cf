#pragma once

#include "platform/raster/sketch.h"

namespace velmora {

// The colours of the tool-bar pictures, each drawn in its tool's file on a 16-pixel square.
constexpr Colour kImageInk = kBlack;
constexpr Colour kImageAccent = rgbColour(0, 0, 192);
constexpr Colour kImagePaint = rgbColour(208, 32, 32);

}  // namespace velmora
