#pragma once

#include <memory>
#include <vector>

#include "platform/raster/picture.h"
#include "platform/raster/pixel_buffer.h"
#include "platform/raster/pixel_rect.h"

namespace velmora {

// Where a picture goes: `area` on the surface (in pixels, may reach off it), from `source` of the
// picture (may reach off it too; what it maps from outside the picture stays untouched),
// mirrored left-right and/or upside down.
struct BlitPlacement {
  PixelRect area;
  PixelRect source;
  bool mirrorX = false;
  bool mirrorY = false;
};

// Memory a blit works in, kept by the caller between blits so that they allocate nothing once grown.
struct BlitScratch {
  struct RowPair {
    const Pixel* in;
    Pixel* out;
  };

  std::vector<int> columns;
  std::vector<RowPair> rows;
};

// Nearest-neighbour copy of part of a picture into a surface buffer (taken for writing only when a
// pixel lands on it); an icon's transparent pixels leave the surface as it was. Returns the
// rectangle painted.
PixelRect blitPicture(std::shared_ptr<PixelBuffer>& target, const Picture& picture,
                      const BlitPlacement& placement, BlitScratch& scratch);

}  // namespace velmora
