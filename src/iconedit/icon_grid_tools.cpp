/*
 * Turns mouse presses, moves and releases on the grid into drawing with the tool held in the
 * session. A press sets buttonHeld and starts the tool's work; moves and releases are ignored
 * until then. The rectangle tool needs all three in order: the press switches the grid to Invert,
 * moves erase and redraw a rubber band, and the release removes it, restores Copy and draws the
 * border.
 */
#include "iconedit/icon_grid_tools.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

// The values are the tool-bar button numbers, so chooseIconTool stores a button number unchanged.
enum IconTool { kPencil = 1, kPicker = 2, kFloodFill = 3, kRectangle = 4 };

// Pointer positions far off the grid still fit the record's 16-bit fields.
std::int16_t gridNumber(double value) {
  constexpr double low = std::numeric_limits<std::int16_t>::min();
  constexpr double high = std::numeric_limits<std::int16_t>::max();
  // Clamped before the cast, which is undefined for a double outside the 16-bit range: 40000.0
  // becomes 32767.
  return std::int16_t(std::clamp(value, low, high));
}

// Floor, not truncation: -0.5 gives cell -1, off the grid, where a plain cast would give cell 0.
std::int16_t cellUnder(double value) { return gridNumber(std::floor(value)); }
std::int16_t nearestGridLine(double value) { return gridNumber(std::nearbyint(value)); }

void fillCell(DrawingSurface& grid, int i, int j) { grid.filledBox(i, j, i + 1, j + 1); }

// In Invert mode a second drawing of the same box restores the pixels, so the corners must not
// change between drawing and erasing.
void drawRubberBand(IconEditorContext& context) {
  const IconEditorSession& s = context.session;
  context.surfaces.grid.box(s.rectAnchorX, s.rectAnchorY, s.rectBandX, s.rectBandY);
}

// The closed one-cell border of the block between two cells, in whichever order they come.
void drawCellBorder(DrawingSurface& grid, int i1, int j1, int i2, int j2) {
  // One is added because a cell reaches to the next grid line: cells 7 and 3 give left 3 and right
  // 8, covering both.
  const int left = std::min(i1, i2), right = std::max(i1, i2) + 1;
  const int top = std::min(j1, j2), bottom = std::max(j1, j2) + 1;
  grid.filledBox(left, top, right, top + 1);
  grid.filledBox(left, bottom - 1, right, bottom);
  grid.filledBox(left, top, left + 1, bottom);
  grid.filledBox(right - 1, top, right, bottom);
}

void pickColour(IconEditorContext& context, double x, double y) {
  DrawingSurface& grid = context.surfaces.grid;
  const Colour colour = grid.readPoint(x, y);
  if (colour == kNoColour) return;  // the very edge of the grid is no cell
  grid.setPenColour(colour);
  grid.setFillColour(colour);
  context.surfaces.swatch.setBackColour(colour);
}

void floodFillAt(DrawingSurface& grid, double x, double y) {
  grid.setFillStyle(FillStyle::Solid);
  // The colour under the pointer selects the area to fill. The solid style is needed only here, so
  // Transparent follows at once.
  grid.floodFill(x, y, grid.readPoint(x, y), FloodMode::Surface);
  grid.setFillStyle(FillStyle::Transparent);
}

}  // namespace

void chooseIconTool(IconEditorSession& session, int button) { session.iconTool = std::uint8_t(button); }

void gridPress(IconEditorContext& context, double x, double y) {
  IconEditorSession& session = context.session;
  DrawingSurface& grid = context.surfaces.grid;
  session.buttonHeld = true;
  switch (session.iconTool) {
    case kPencil:
      fillCell(grid, cellUnder(x), cellUnder(y));
      session.unsavedChanges = true;
      refreshPreview(context.surfaces);
      break;
    case kPicker:
      pickColour(context, x, y);
      break;
    case kFloodFill:
      floodFillAt(grid, x, y);
      session.unsavedChanges = true;
      break;
    case kRectangle:
      // Invert stays on until gridRelease puts Copy back.
      grid.setDrawMode(DrawMode::Invert);
      session.rectAnchorX = session.rectBandX = cellUnder(x);
      session.rectAnchorY = session.rectBandY = cellUnder(y);
      break;
  }
}

void gridMove(IconEditorContext& context, double x, double y) {
  IconEditorSession& session = context.session;
  if (!session.buttonHeld) return;
  if (session.iconTool == kPencil) {
    fillCell(context.surfaces.grid, cellUnder(x), cellUnder(y));
  } else if (session.iconTool == kRectangle) {
    // The old band is erased before its corners are overwritten; afterwards its position would be
    // lost.
    drawRubberBand(context);
    session.rectBandX = nearestGridLine(x);
    session.rectBandY = nearestGridLine(y);
    drawRubberBand(context);
  }
}

void gridRelease(IconEditorContext& context, double x, double y) {
  IconEditorSession& session = context.session;
  if (!session.buttonHeld) return;
  session.buttonHeld = false;
  if (session.iconTool == kRectangle) {
    DrawingSurface& grid = context.surfaces.grid;
    drawRubberBand(context);
    grid.setDrawMode(DrawMode::Copy);
    // The border ends at the cell under the pointer, not at the band's rounded line: a release at
    // x = 7.4 had its band at 7, but cell 7 is included and the edge falls at 8.
    drawCellBorder(grid, session.rectAnchorX, session.rectAnchorY, cellUnder(x), cellUnder(y));
    session.unsavedChanges = true;
  }
  // Brings pencil drags and flood fills into the preview, since neither gridMove nor the fill's
  // press refreshes it.
  refreshPreview(context.surfaces);
}

}  // namespace velmora
