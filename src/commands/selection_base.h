#pragma once

#include "core/main_context.h"

namespace velmora {

// For every command that replaces the committed picture or changes its size. While the select
// tool is active, leaving it (or its next press) puts `selectionBase` back on the canvas and the
// mirror; retaking it here keeps that from bringing back the picture from before the command.
void retakeSelectionBase(MainContext& context);

}  // namespace velmora
