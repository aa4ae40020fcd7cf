#pragma once

#include <cstdint>
#include <span>

#include "platform/pictures/byte_reader.h"
#include "platform/pictures/dib_header.h"
#include "platform/pictures/picture_file.h"

namespace velmora {

// Decodes a BMP file held in memory into an opaque bitmap. Pixels that damaged or missing data
// leave undecided come out white.
PictureLoad decodeBmp(std::span<const std::uint8_t> bytes);

// The file header and info header of a BMP, refused when the size is not positive or, for
// pixels of our own decoding, over the size limit. The headers lie in the first few kilobytes,
// so this serves to judge a file before the rest of it is read.
DibHeaderRead readBmpHeader(const ByteReader& reader);

struct BmpPixelsAt {
  DibHeader header;
  std::uint64_t start = 0;  // where the pixels start in the file
  QString error;            // a complete reason when they cannot be read
};

// The headers of a BMP of `fileSize` bytes and where its pixels lie, from `reader` holding at
// least the file's headers and palette.
BmpPixelsAt locateBmpPixels(const ByteReader& reader, std::uint64_t fileSize);

}  // namespace velmora
