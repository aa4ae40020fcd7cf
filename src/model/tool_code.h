#pragma once

#include <cstdint>

namespace velmora {

// The value of currentTool. The codes do not follow the order of the tool-bar buttons.
enum class ToolCode : std::int16_t {
  PickPoint = -1,  // "Select Point": presses set the multi-line point
  Freehand = 0,
  Line = 1,
  Circle = 2,
  Spray = 3,
  RetrieveColour = 4,
  FloodFill = 5,
  MultiLine = 6,
  Box = 7,
  // 8 is not used
  Text = 9,
  Select = 10,
  Stamp = 11,
};

constexpr int kToolButtonCount = 11;

// Tool-bar button n (1 = top) to its tool.
constexpr ToolCode toolForButton(int button) {
  constexpr ToolCode kTools[kToolButtonCount] = {
      ToolCode::Freehand, ToolCode::Line,      ToolCode::Circle,    ToolCode::Spray,
      ToolCode::RetrieveColour, ToolCode::Box, ToolCode::Text,      ToolCode::MultiLine,
      ToolCode::FloodFill, ToolCode::Select,   ToolCode::Stamp};
  return kTools[button - 1];
}

}  // namespace velmora
