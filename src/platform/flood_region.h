#pragma once

#include <vector>

#include "platform/drawing_surface.h"
#include "platform/pixel_buffer.h"

namespace velmora {

struct FloodSpan {
  int y = 0;
  int left = 0;
  int right = 0;
};

// Works out the 4-connected region that a flood fill paints, span by span along the rows, with no
// recursion. The region's pixels are marked by clearing their alpha byte, which is how the scan
// knows where it has been without a picture-sized scratch; whoever paints the spans restores the
// alpha. The vectors are kept between fills so a fill allocates nothing once they have grown.
class FloodRegion {
 public:
  // Border: the pixels not of `colour`; Surface: the pixels of `colour`. Returns the region's
  // spans; none when (x, y) is off the surface or not part of such a region.
  const std::vector<FloodSpan>& find(PixelBuffer& pixels, int x, int y, Colour colour, FloodMode mode);

  // A row that remains to be searched for region pixels next to a span found before.
  struct PendingScan {
    int y;
    int left;
    int right;
    int direction;  // the row searched in full is y + direction
    int parentLeft;  // the parent span, in row y - direction, needs no searching again
    int parentRight;
  };

 private:
  std::vector<FloodSpan> spans_;
  std::vector<PendingScan> pending_;
};

}  // namespace velmora
