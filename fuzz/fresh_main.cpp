#include "fresh_main.h"

namespace velmora::fuzz {

testing::MainFixture& freshMain() {
  static testing::MainFixture* main = new testing::MainFixture;  // lives as long as the process
  static const EditorState state = main->state;
  static const CanvasSession session = main->session;
  static const MainControls controls = main->controls;
  static const Picture stamp = main->surfaces.stampicon;
  static const Colour fill = main->surfaces.picture1.fillColour();
  static const FillStyle style = main->surfaces.picture1.fillStyle();
  static const int pen = main->surfaces.picture1.penWidth();
  main->state = state;
  main->session = session;
  main->controls = controls;
  main->surfaces.stampicon = stamp;
  for (DrawingSurface* surface : {&main->surfaces.picture1, &main->surfaces.mem}) {
    surface->setFillColour(fill);
    surface->setFillStyle(style);
    surface->setPenWidth(pen);
  }
  return *main;
}

}  // namespace velmora::fuzz
