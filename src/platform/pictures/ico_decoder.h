#pragma once

#include <cstdint>
#include <span>

#include "platform/pictures/picture_file.h"

namespace velmora {

// Decodes an ICO or CUR file held in memory into an icon picture: the best of its entries
// that can be read, with alpha 0 for its transparent pixels.
PictureLoad decodeIco(std::span<const std::uint8_t> bytes);

}  // namespace velmora
