#pragma once

#include "iconedit/icon_editor_context.h"
#include "support/picture_rows.h"
#include "support/scripted_services.h"

namespace velmora::testing {

// The icon editor's records and surfaces with scripted services, without a window.
struct IconFixture {
  EditorState state;
  IconEditorSession session;
  IconSurfaces surfaces;
  ScriptedServices scripted;
  IconEditorServices services{scripted.dialog, scripted.messageBox};
  IconEditorContext context{state, session, surfaces, services};
};

// The grid as 32 rows of 32 cells, one legend character per cell; '#' marks a cell whose pixels
// are not all one colour (a stray line of a rubber band, a cell painted in part).
PixelRows gridCells(const DrawingSurface& grid, const ColourLegend& legend);

// 32 rows of white cells, with the given cells in the colour of `mark`.
PixelRows whiteCellsWith(std::initializer_list<std::pair<int, int>> cells, char mark);

}  // namespace velmora::testing
