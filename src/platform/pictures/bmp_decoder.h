#pragma once

#include <cstdint>
#include <span>

#include "platform/pictures/picture_file.h"

namespace velmora {

// Decodes a BMP file held in memory into an opaque bitmap. Pixels that damaged or missing data
// leave undecided come out white.
PictureLoad decodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace velmora
