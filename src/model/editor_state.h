#pragma once

#include <cstdint>

#include "model/colour_slot.h"
#include "model/settable.h"
#include "model/tool_code.h"
#include "platform/raster/colour.h"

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
  ColourSlot colorSlot = ColourSlot::None;  // the slot of the last press
  int pointPicking = 0;
  Settable<float> pointX;
  Settable<float> pointY;
  int fillMode = 1;  // 0 fills up to a border of leftColor, 1 the area of the colour found
  bool stampOnDrag = false;
  // A "stamp.dat" that was there at start but could not be taken (over the stamp bound, or not a
  // picture) is the user's file, not ours to replace with the built-in stamp at exit; a stamp
  // chosen with OK is written over it as usual.
  bool stampFileKept = false;
};

}  // namespace velmora
