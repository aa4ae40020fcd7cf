#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/main_context.h"

namespace velmora::testing {

// A bitmap of one colour.
Picture plainPicture(int width, int height, Colour colour);
// A bitmap whose every pixel differs from its neighbours, so that a scaling or shifting fault
// cannot go unseen.
Picture patternPicture(int width, int height);
// The colour the pattern gives pixel (x, y).
Colour patternColour(int x, int y);

// Puts a picture on the canvas and the mirror as opening it would, making its size the zoom-1
// size.
void openOnCanvas(MainContext& context, const Picture& picture);

bool samePixels(const Picture& a, const Picture& b);

// A region of a surface as text: one string a row, one character a pixel, looked up in the
// legend; a colour missing from the legend shows as '?'.
using Legend = std::vector<std::pair<char, Colour>>;
std::vector<std::string> pixelArt(const DrawingSurface& surface, const PixelRect& area, const Legend& legend);

}  // namespace velmora::testing
