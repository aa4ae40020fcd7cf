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

}  // namespace velmora
