#pragma once

#include "platform/raster/ink.h"
#include "platform/raster/span_painter.h"

namespace velmora {

struct PixelPoint {
  int x = 0;
  int y = 0;
};

// Width 1: the Bresenham line from `from` to `to`, both end points included; when dotted, every
// other pixel counted from `from`, which is painted. Wider: every pixel whose centre lies within
// width / 2 of the segment, so the ends are round and a line of no length is a disc; a centre
// exactly width / 2 away counts on the top and left edge only, so that a level line and a disc
// are exactly width pixels across. Either direction covers the same pixels.
void rasterLine(SpanPainter& painter, PixelPoint from, PixelPoint to, int width, bool dotted,
                const Ink& ink);

}  // namespace velmora
