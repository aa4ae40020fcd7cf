#include "core/main_surfaces.h"

#include "core/builtin_stamp.h"

namespace velmora {

MainSurfaces::MainSurfaces()
    : picture1(kViewportWidth, kViewportHeight),
      mem(kViewportWidth, kViewportHeight),
      stampicon(builtinStamp()),
      picture34(33, 57) {
  picture1.setAutoSize(true);
}

}  // namespace velmora
