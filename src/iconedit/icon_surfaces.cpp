#include "iconedit/icon_surfaces.h"

#include "platform/raster/pixel_format.h"

namespace velmora {

IconSurfaces::IconSurfaces() { grid.setScale(kIconCells, kIconCells); }

void refreshPreview(IconSurfaces& surfaces) { surfaces.preview = surfaces.grid.image(); }

void shrinkGridOnto(const Picture& gridImage, DrawingSurface& target, bool mirrorX, bool mirrorY) {
  // Each pixel takes the colour under its cell's centre, so every cell gives exactly its colour.
  const double x = mirrorX ? kIconCells : 0;
  const double y = mirrorY ? kIconCells : 0;
  target.paintPicture(gridImage, x, y, mirrorX ? -kIconCells : kIconCells, mirrorY ? -kIconCells : kIconCells);
}

void paintCells(DrawingSurface& grid, const Picture& cells) {
  // Cell by cell, so that a cell covers exactly the pixels a pencil press on it covers.
  const PixelBuffer& pixels = *cells.pixels();
  for (int j = 0; j < kIconCells; ++j)
    for (int i = 0; i < kIconCells; ++i) grid.filledBox(i, j, i + 1, j + 1, colourFromPixel(pixels.row(j)[i]));
}

}  // namespace velmora
