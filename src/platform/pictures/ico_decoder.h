#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/pictures/picture_file.h"

namespace velmora {

// Decodes an ICO or CUR file held in memory into an icon picture: the best of its entries
// that can be read, with alpha 0 for its transparent pixels.
PictureLoad decodeIco(std::span<const std::uint8_t> bytes);

// Decodes every entry of an ICO or CUR file, best first as decodeIco ranks them; an entry that
// cannot be read comes back with its reason. A file whose directory cannot be read gives one
// failed load with the reason.
std::vector<PictureLoad> decodeIcoEntries(std::span<const std::uint8_t> bytes);

}  // namespace velmora
