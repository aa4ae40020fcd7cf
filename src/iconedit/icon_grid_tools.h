#pragma once

#include "iconedit/icon_editor_context.h"

namespace velmora {

// A click on tool-bar button 1 to 4 chooses the tool.
void chooseIconTool(IconEditorSession& session, int button);

// The mouse on the grid, in cell units; every button acts alike.
void gridPress(IconEditorContext& context, double x, double y);
void gridMove(IconEditorContext& context, double x, double y);
void gridRelease(IconEditorContext& context, double x, double y);

}  // namespace velmora
