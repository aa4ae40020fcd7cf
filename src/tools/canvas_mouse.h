#pragma once

namespace velmora {

// Mouse event as the canvas handlers take it: button 1 left, 2 right, 4 middle (for a move,
// the buttons down); modifier bits 1 Shift, 2 Ctrl, 4 Alt; position in canvas pixels.
struct CanvasMouse {
  int button = 0;
  int shift = 0;
  double x = 0;
  double y = 0;
  // For a move: a button other than those three is down (a side button), which has no code.
  bool otherButtonDown = false;
};

}  // namespace velmora
