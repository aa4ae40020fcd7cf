#include "core/main_surfaces.h"

#include "core/builtin_stamp.h"

namespace velmora {

MainSurfaces::MainSurfaces()
    : picture1(kViewportWidth, kViewportHeight),
      mem(kViewportWidth, kViewportHeight),
      stampicon(builtinStamp()),
      picture34(33, 57) {
  picture1.setAutoSize(true);
  // Filled shapes start solid on the canvas and its mirror, the style checked in the menu.
  picture1.setFillStyle(FillStyle::Solid);
  mem.setFillStyle(FillStyle::Solid);
}

}  // namespace velmora
