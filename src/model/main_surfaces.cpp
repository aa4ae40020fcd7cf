#include "model/main_surfaces.h"

#include "model/builtin_stamp.h"

namespace velmora {

MainSurfaces::MainSurfaces()
    : canvas(kViewportWidth, kViewportHeight),
      mirror(kViewportWidth, kViewportHeight),
      stampicon(builtinStamp()),
      penWidthPreview(33, 57) {
  canvas.setAutoSize(true);
  // Filled shapes start solid on the canvas and its mirror, the style checked in the menu.
  onCanvasThenMirror(*this, [](DrawingSurface& surface) { surface.setFillStyle(FillStyle::Solid); });
}

}  // namespace velmora
