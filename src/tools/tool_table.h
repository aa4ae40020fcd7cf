#pragma once

#include "model/editor_state.h"
#include "model/tool_code.h"
#include "tools/tool.h"

namespace velmora {

// The tool of a tool code. A code without a tool (picking the multi-line point, the unused 8)
// gets one whose hooks all do nothing.
const Tool& toolFor(ToolCode code);

inline const Tool& currentTool(const EditorState& state) { return toolFor(state.currentTool); }

}  // namespace velmora
