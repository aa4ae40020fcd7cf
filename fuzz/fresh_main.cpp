/*
 * Makes the records on the first call and copies the parts to restore, then writes those copies
 * back on every call, the first included. The statics are initialised once and in order, so the
 * copies are taken before a caller can change anything.
 */
#include "fresh_main.h"

namespace velmora::fuzz {

testing::MainFixture& freshMain() {
  static testing::MainFixture* main = new testing::MainFixture;  // lives as long as the process
  static const EditorState state = main->state;
  static const CanvasSession session = main->session;
  static const MainControls controls = main->controls;
  static const Picture stamp = main->surfaces.stampicon;
  static const Colour fill = main->surfaces.canvas.fillColour();
  static const FillStyle style = main->surfaces.canvas.fillStyle();
  static const int pen = main->surfaces.canvas.penWidth();
  main->state = state;
  main->session = session;
  main->controls = controls;
  main->surfaces.stampicon = stamp;
  for (DrawingSurface* surface : {&main->surfaces.canvas, &main->surfaces.mirror}) {
    surface->setFillColour(fill);
    surface->setFillStyle(style);
    surface->setPenWidth(pen);
  }
  return *main;
}

}  // namespace velmora::fuzz
