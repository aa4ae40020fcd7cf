#pragma once

#include "platform/raster/drawing_surface.h"
#include "platform/raster/picture.h"

namespace velmora {

constexpr int kViewportWidth = 505;   // Picture6, the grey frame around the canvas
constexpr int kViewportHeight = 337;

// The main window's canvas, its mirror and the hidden picture holders.
struct MainSurfaces {
  MainSurfaces();

  DrawingSurface canvas;  // Picture1: the committed picture plus transient marks
  DrawingSurface mirror;  // mem: the committed picture, always the size of the canvas
  Picture undo;
  Picture redo;
  Picture paster;
  Picture stampicon;
  DrawingSurface penWidthPreview;  // Picture34, 33 x 57
};

// Every step that is to stay is done on the canvas and then on the mirror with the same
// arguments, so that the mirror holds what the canvas shows without its transient marks.
template <typename Step>
void onCanvasThenMirror(MainSurfaces& surfaces, Step&& step) {
  step(surfaces.canvas);
  step(surfaces.mirror);
}

}  // namespace velmora
