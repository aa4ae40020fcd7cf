#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/drawing_surface.h"
#include "platform/raster/pixel_buffer.h"
#include "platform/raster/pixel_rect.h"

namespace velmora {

// Works out the 4-connected region that a flood fill paints, a run of a row at a time, with no
// recursion. find() marks the region's pixels by clearing their alpha byte, which is how the scan
// knows where it has been without a picture-sized scratch; whoever paints the region restores
// the alpha. paint() paints them as it goes instead, for a solid fill. The vectors are kept
// between fills so a fill allocates nothing once they have grown.
class FloodRegion {
 public:
  // Border: the pixels not of `colour`; Surface: the pixels of `colour`. Returns the region as
  // rectangles (runs repeated on consecutive rows come as one); none when (x, y) is off the
  // surface or not part of such a region.
  const std::vector<PixelRect>& find(PixelBuffer& pixels, int x, int y, Colour colour, FloodMode mode);
  // The region painted `paint` as it is found, so that its pixels are gone over once instead of
  // twice; returns it as find() does. In Surface mode `paint` must be another colour than
  // `colour`, which the scan would take for the region again; in Border mode the pixels claimed
  // are told by a bit each, kept clear between fills.
  const std::vector<PixelRect>& paint(PixelBuffer& pixels, int x, int y, Colour colour, FloodMode mode, Pixel paint);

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
  std::vector<std::uint8_t> claimedBits_;
  std::size_t claimedBitsRow_ = 0;
};

}  // namespace velmora
