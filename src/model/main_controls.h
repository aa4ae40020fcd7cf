#pragma once

#include <bitset>

#include <QString>

#include "platform/raster/colour.h"

namespace velmora {

// Room on the tool bar; the tool table holds the buttons there are.
constexpr int kMostToolButtons = 32;

struct ScrollBarState {
  int minimum = 1;
  int maximum = 1;
  int value = 1;
  bool enabled = false;
};

// The state of Form1's controls as the handlers set it; the window shows it after each event.
// Keeping it here lets every handler run and be tested without a screen.
struct MainControls {
  bool undoEnabled = false;
  bool redoEnabled = false;
  bool copyEnabled = false;
  bool cutEnabled = false;
  bool pasteEnabled = false;

  std::bitset<kMostToolButtons> toolButtonDown{1};  // by index from 0; button 1 (freehand) at start

  bool markerVisible = false;  // Line2 / Line3, the cross at the multi-line point
  float markerX = 0;
  float markerY = 0;

  int penWidthValue = 1;  // HScroll1, 1 to 30
  ScrollBarState horizontalBar;  // HScroll2
  ScrollBarState verticalBar;    // VScroll1
  int canvasLeft = 0;  // the canvas's place inside its viewport
  int canvasTop = 0;

  QString pointerXText;  // Label1
  QString pointerYText;  // Label2
  QString help;

  // Swatch backgrounds.
  Colour fillSwatch = kBlack;        // Picture4, the fill colour
  Colour leftSwatch = kBlack;        // Picture3, leftColor
  Colour rightSwatch = kWhite;       // Picture8, rightColor
  Colour shiftLeftSwatch = kRed;     // Picture11, shiftLeftColor
  Colour shiftRightSwatch = kBlue;   // Picture12, shiftRightColor

  int checkedFillStyle = 0;  // the mnufill item with the check mark, -1 for none
};

}  // namespace velmora
