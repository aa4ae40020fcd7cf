#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/pictures/dib_header.h"
#include "platform/pictures/dib_row_decoder.h"
#include "platform/raster/pixel_buffer.h"

namespace velmora {

// Pixels the data does not reach come out white, never as whatever the memory held.
constexpr Pixel kUnreadPixel = 0xFFFFFFFFu;

struct DibPixels {
  std::shared_ptr<PixelBuffer> pixels;
  bool complete = false;  // the data held every row, or ran to its end-of-bitmap code
};

// Decodes the header's width x height pixels, uncompressed or RLE, from `data`: the bytes
// from the first stored row to the end of the file. The caller has checked the size limit.
DibPixels decodeDibPixels(const DibHeader& header, std::span<const std::uint8_t> data, DibAlpha alpha);

}  // namespace velmora
