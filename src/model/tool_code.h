#pragma once

#include <cstdint>

namespace velmora {

// The value of currentTool. The codes do not follow the order of the tool-bar buttons; a new
// tool takes a number no other tool has in its row of the tool table.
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

}  // namespace velmora
