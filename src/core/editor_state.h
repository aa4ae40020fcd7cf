#pragma once

#include <cstdint>

#include "core/settable.h"
#include "core/tool_code.h"
#include "platform/colour.h"

namespace velmora {

// The program-wide record: active tool, button colours, tool options and the multi-line point.
// One instance, owned by the application and passed by reference.
struct EditorState {
  ToolCode currentTool = ToolCode::Freehand;
  std::uint8_t buttonHeld = 0;
  std::int16_t curveX = 0;
  std::int16_t curveY = 0;
  std::int16_t sprayThickness = 1;
  std::int16_t sprayDensity = 1;
  Settable<Colour> leftColor;  // unset reads as black
  Colour rightColor = kWhite;
  Colour shiftLeftColor = kRed;
  Colour shiftRightColor = kBlue;
  int colorSlot = 0;  // 1 left, 2 right, 3 Shift+left, 4 Shift+right; 0 before any press
  int pointPicking = 0;
  Settable<float> pointX;
  Settable<float> pointY;
  int fillMode = 1;  // 0 fills up to a border of leftColor, 1 the area of the colour found
  bool stampOnDrag = false;
};

}  // namespace velmora
