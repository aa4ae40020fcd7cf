#pragma once

#include "model/main_context.h"
#include "tools/canvas_mouse.h"
#include "tools/tool_table.h"

namespace velmora {

// The frame between the user's hands and the tools: a tool-bar click chooses and prepares a
// tool; press, move and release on the canvas do what every tool shares, then the active tool's
// step.

// Button n of Toolbar1, 1 (top) to kToolButtonCount.
void toolBarClick(MainContext& context, int button);

void canvasPress(MainContext& context, const CanvasMouse& mouse);
void canvasMove(MainContext& context, const CanvasMouse& mouse);
void canvasRelease(MainContext& context, const CanvasMouse& mouse);

}  // namespace velmora
