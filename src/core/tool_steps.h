#pragma once

#include "core/main_context.h"

namespace velmora {

// The active tool's part of a canvas event, chosen by currentTool. A tool without a step for
// the event does nothing.
void runPressStep(MainContext& context);
void runDragStep(MainContext& context, float x, float y);
// The release point is for the tools that act where the button comes up (fill, colour pick).
void runReleaseStep(MainContext& context, float x, float y);

}  // namespace velmora
