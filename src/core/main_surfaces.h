#pragma once

#include "platform/drawing_surface.h"
#include "platform/picture.h"

namespace velmora {

constexpr int kViewportWidth = 505;   // Picture6, the grey frame around the canvas
constexpr int kViewportHeight = 337;

// The main window's canvas, its mirror and the hidden picture holders.
struct MainSurfaces {
  MainSurfaces();

  DrawingSurface picture1;  // the canvas: committed picture plus transient marks
  DrawingSurface mem;       // the committed picture, always the size of picture1
  Picture undo;
  Picture redo;
  Picture paster;
  Picture stampicon;
  DrawingSurface picture34;  // pen-width preview, 33 x 57
};

}  // namespace velmora
