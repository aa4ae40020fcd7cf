#include "model/main_surfaces.h"

#include "model/builtin_stamp.h"

namespace velmora {

MainSurfaces::MainSurfaces()
    : picture1(kViewportWidth, kViewportHeight),
      mem(kViewportWidth, kViewportHeight),
      stampicon(builtinStamp()),
      picture34(33, 57) {
  picture1.setAutoSize(true);
  // Filled shapes start solid on the canvas and its mirror, the style checked in the menu.
  onCanvasThenMirror(*this, [](DrawingSurface& surface) { surface.setFillStyle(FillStyle::Solid); });
}

}  // namespace velmora
