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

// Stored rows of uncompressed pixels, handed to the decoder a stretch at a time, so that the
// file they come from need not be held whole in memory.
class StoredRows {
 public:
  virtual ~StoredRows() = default;
  // The bytes from `offset`, counted from the start of the first stored row, `length` of
  // them or fewer where the data ends. They stay valid until the next read.
  virtual std::span<const std::uint8_t> read(std::uint64_t offset, std::uint64_t length) = 0;
};

// Decodes the header's width x height uncompressed pixels. The caller has checked the size
// limit.
DibPixels decodeStoredRows(const DibHeader& header, StoredRows& rows, DibAlpha alpha);

// Decodes the header's width x height pixels, uncompressed or RLE, from `data`: the bytes
// from the first stored row to the end of the file. The caller has checked the size limit.
DibPixels decodeDibPixels(const DibHeader& header, std::span<const std::uint8_t> data, DibAlpha alpha);

}  // namespace velmora
