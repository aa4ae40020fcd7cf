#pragma once

#include <algorithm>

#include "platform/raster/pixel_format.h"

namespace velmora {

// BMP rows run bottom-up, so converting a picture visits its rows last first. The processor's
// own prefetching does not foresee a jump back to the row above, and conversions ran at half
// speed for it. So a row is handled in pieces, and before each piece the same stretch of the
// row to be handled next is fetched.
template <typename HandlePiece>
void forRowInPiecesFetchingNext(int count, const Pixel* nextRow, HandlePiece handlePiece) {
  constexpr int kPiece = 256;  // pixels, a multiple of 8 so that packed rows split on bytes
  constexpr int kPixelsPerLine = 64 / sizeof(Pixel);
  for (int x = 0; x < count; x += kPiece) {
    const int length = std::min(kPiece, count - x);
    for (int line = 0; line < length; line += kPixelsPerLine) __builtin_prefetch(nextRow + x + line);
    handlePiece(x, length);
  }
}

}  // namespace velmora
