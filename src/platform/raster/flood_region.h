#pragma once

#include <vector>

#include "platform/raster/drawing_surface.h"
#include "platform/raster/pixel_buffer.h"
#include "platform/raster/pixel_rect.h"

namespace velmora {

// Works out the 4-connected region that a flood fill paints, a run of a row at a time, with no
// recursion. The region's pixels are marked by clearing their alpha byte, which is how the scan
// knows where it has been without a picture-sized scratch; whoever paints the region restores
// the alpha. The vectors are kept between fills so a fill allocates nothing once they have grown.
class FloodRegion {
 public:
  // Border: the pixels not of `colour`; Surface: the pixels of `colour`. Returns the region as
  // rectangles (runs repeated on consecutive rows come as one); none when (x, y) is off the
  // surface or not part of such a region.
  const std::vector<PixelRect>& find(PixelBuffer& pixels, int x, int y, Colour colour, FloodMode mode);
  // The Surface region of `colour` painted `paint`, a pixel of another colour, as it is found:
  // the painted pixels no longer match, so they need no mark, and the pixels are gone over once
  // instead of twice. Returns the region as find() does.
  const std::vector<PixelRect>& paintSurface(PixelBuffer& pixels, int x, int y, Colour colour, Pixel paint);

  // A run found in the region whose neighbouring rows remain to be searched.
  struct PendingRun {
    int y;
    int left;
    int right;
    int direction;    // the row searched in full is y + direction
    int parentLeft;   // the run it was found from, in row y - direction, which needs no
    int parentRight;  // searching again
  };

 private:
  std::vector<PixelRect> blocks_;
  std::vector<PendingRun> pending_;
};

}  // namespace velmora
