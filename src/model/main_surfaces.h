#pragma once

#include <optional>

#include "platform/raster/drawing_surface.h"
#include "platform/raster/picture.h"

namespace velmora {

constexpr int kViewportWidth = 505;   // Picture6, the grey frame around the canvas
constexpr int kViewportHeight = 337;

// A picture that Zoom made by enlarging the one before it. Nearest neighbour: the smaller
// picture and the size give the enlargement back exactly.
struct Enlargement {
  Picture from;
  Picture enlarged;
};

// The size that Undo's or Redo's picture is scaled to when it is brought back; none for a
// picture kept as it is.
struct KeptScale {
  int width = 0;
  int height = 0;

  bool isSet() const { return width > 0 && height > 0; }
};

// The main window's canvas, its mirror and the hidden picture holders.
struct MainSurfaces {
  MainSurfaces();

  DrawingSurface canvas;  // Picture1: the committed picture plus transient marks
  DrawingSurface mirror;  // mem: the committed picture, always the size of the canvas
  Picture undo;
  Picture redo;
  // Undo and Redo keep the last enlargement, while the canvas has another size, as the picture it
  // was made from, so that a picture zoomed to X6 and back does not keep its X6 pixels for them.
  KeptScale undoScale;
  KeptScale redoScale;
  // The last zoom's enlargement, while the mirror, Undo or Redo may hold it.
  std::optional<Enlargement> lastEnlargement;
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
