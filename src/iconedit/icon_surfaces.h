#pragma once

#include "platform/raster/drawing_surface.h"

namespace velmora {

constexpr int kIconCells = 32;       // the grid is kIconCells x kIconCells cells
constexpr int kIconGridPixels = 269;  // drawable pixels of the grid across and down

// The icon editor's surfaces. The grid `edit` works in cell units (cell (i, j) is the square from
// (i, j) to (i + 1, j + 1)); the others in pixels.
struct IconSurfaces {
  IconSurfaces();

  DrawingSurface grid{kIconGridPixels, kIconGridPixels};  // edit
  DrawingSurface swatch{33, 25, kBlack};                  // Picture1, the palette
  DrawingSurface actualSize{kIconCells, kIconCells};      // temp: one pixel per cell
  DrawingSurface scratch{kIconCells, kIconCells};         // Picture2, holds a picture between steps
  Picture preview;                                        // mini: what Save As writes
};

// The preview takes the grid as it is now.
void refreshPreview(IconSurfaces& surfaces);

// The grid at one pixel per cell, drawn on `target` (32 x 32 pixels); mirrored when asked.
void shrinkGridOnto(const Picture& gridImage, DrawingSurface& target, bool mirrorX = false, bool mirrorY = false);

// Every cell (i, j) takes pixel (i, j) of a 32 x 32 bitmap.
void paintCells(DrawingSurface& grid, const Picture& cells);

}  // namespace velmora
