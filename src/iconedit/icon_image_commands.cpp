#include "iconedit/icon_image_commands.h"

namespace velmora {
namespace {

// Mirrored cell by cell: the grid's pixels are not symmetric about its middle (its cells are 8
// or 9 pixels wide), so mirroring the pixels would shift a line of pixels into the next cell.
void flipIcon(IconEditorContext& context, bool mirrorX, bool mirrorY) {
  IconSurfaces& surfaces = context.surfaces;
  shrinkGridOnto(surfaces.grid.image(), surfaces.scratch, mirrorX, mirrorY);
  paintCells(surfaces.grid, surfaces.scratch.image());
  refreshPreview(surfaces);
  context.session.unsavedChanges = true;
}

}  // namespace

void flipIconHorizontally(IconEditorContext& context) { flipIcon(context, true, false); }

void flipIconVertically(IconEditorContext& context) { flipIcon(context, false, true); }

void inverseIcon(IconEditorContext& context) {
  DrawingSurface& grid = context.surfaces.grid;
  grid.setDrawMode(DrawMode::Invert);
  grid.filledBox(0, 0, kIconCells, kIconCells);
  refreshPreview(context.surfaces);
  grid.setDrawMode(DrawMode::Copy);
  context.session.unsavedChanges = true;
}

}  // namespace velmora
