#pragma once

#include <initializer_list>
#include <string>

#include "platform/raster/drawing_surface.h"

namespace velmora::test {

// Surfaces as character pictures, one line per row, for tests that state the expected pixels:
// '.' white, '#' black, 'r' red, 'b' blue, 'g' light grey, '?' any other colour.
std::string artOf(const DrawingSurface& surface);
std::string artOf(const PixelBuffer& pixels);
std::string art(std::initializer_list<const char*> rows);

// A bitmap in the same letters; as an icon, ' ' is a transparent pixel.
Picture pictureOf(std::initializer_list<const char*> rows, bool icon = false);

}  // namespace velmora::test
