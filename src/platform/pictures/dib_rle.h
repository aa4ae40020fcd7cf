#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/raster/pixel_buffer.h"

namespace velmora {

// Plays run-length coded bitmap data (RLE8 or RLE4, rows from the bottom up) onto `pixels`.
// Pixels the codes skip or never reach are left as they were, so the caller fills first;
// runs past the right edge are dropped. Returns false when the data ends before its
// end-of-bitmap code and before the last row.
bool decodeRle(std::span<const std::uint8_t> data, int bitsPerPixel, const std::array<Pixel, 256>& palette,
               PixelBuffer& pixels);

}  // namespace velmora
