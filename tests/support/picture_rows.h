#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/raster/colour.h"
#include "platform/raster/picture.h"

namespace velmora::testing {

// A small picture written as rows of characters, each character standing for its colour in a
// legend. Comparing rows rather than raw pixels makes a failure show where the picture differs.
using PixelRows = std::vector<std::string>;
using ColourLegend = std::map<char, Colour>;

Picture pictureFromRows(const PixelRows& rows, const ColourLegend& legend);
// '?' stands for a colour that the legend lacks.
PixelRows rowsOf(const PixelBuffer& pixels, const ColourLegend& legend);

}  // namespace velmora::testing
