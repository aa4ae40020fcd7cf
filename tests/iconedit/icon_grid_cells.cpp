/*
 * Turns a drawn icon grid into rows of characters, and builds such rows from a list of cells, so
 * that a test can compare the two as text. Cells come as column then row, but the rows are indexed
 * [j][i], row first.
 */
#include "icon_grid_cells.h"

#include <cmath>

#include "platform/raster/pixel_format.h"

namespace velmora::testing {
namespace {

// Rounding each edge separately lets a cell end exactly where the next begins, so no pixel is
// skipped or counted twice when the cells differ in size.
int firstPixelOfCell(int cell) { return int(std::nearbyint(cell * double(kIconGridPixels) / kIconCells)); }

}  // namespace

PixelRows gridCells(const DrawingSurface& grid, const ColourLegend& legend) {
  const PixelBuffer& pixels = grid.pixels();
  PixelRows rows(kIconCells, std::string(kIconCells, '?'));
  for (int j = 0; j < kIconCells; ++j) {
    for (int i = 0; i < kIconCells; ++i) {
      const Pixel first = pixels.row(firstPixelOfCell(j))[firstPixelOfCell(i)];
      bool uniform = true;
      for (int y = firstPixelOfCell(j); y < firstPixelOfCell(j + 1); ++y)
        for (int x = firstPixelOfCell(i); x < firstPixelOfCell(i + 1); ++x) uniform = uniform && pixels.row(y)[x] == first;
      if (!uniform) {
        rows[j][i] = '#';
        continue;
      }
      // A colour missing from the legend leaves '?'. If two marks share a colour, the later one
      // wins.
      for (const auto& [mark, colour] : legend)
        if (pixelFromColour(colour) == first) rows[j][i] = mark;
    }
  }
  return rows;
}

PixelRows whiteCellsWith(std::initializer_list<std::pair<int, int>> cells, char mark) {
  PixelRows rows(kIconCells, std::string(kIconCells, '.'));
  for (const auto& [i, j] : cells) rows[j][i] = mark;
  return rows;
}

}  // namespace velmora::testing
