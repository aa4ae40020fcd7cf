#pragma once

#include <span>

#include "model/editor_state.h"
#include "model/tool_code.h"
#include "platform/raster/sketch.h"
#include "tools/tool.h"

namespace velmora {

// Heights on the tool bar, from its top in 1/1440 inch.
struct BarSpan {
  int from;
  int to;
};

// One tool-bar button, top first: everything the bar, its help line and the canvas need of it.
struct ToolButton {
  ToolCode code;
  const Tool& (*tool)();
  DrawSketch image;
  const char* help;   // the help line over the button
  BarSpan helpSpan;   // where the help line shows it, both ends included
  const char* optionsItem;  // the menu item a right press runs, or null for none
  BarSpan optionsSpan;      // where a right press runs it, both ends excluded
};

// The buttons in their order on the bar.
std::span<const ToolButton> toolButtons();

extern const int kToolButtonCount;

// The tool of a tool code. A code without a tool (picking the multi-line point, the unused 8)
// gets one whose hooks all do nothing.
const Tool& toolFor(ToolCode code);

inline const Tool& currentTool(const EditorState& state) { return toolFor(state.currentTool); }

}  // namespace velmora
