#pragma once

#include <cstdint>
#include <span>

namespace velmora {

enum class PictureFileKind { Bmp, Ico, Png, Jpeg, Gif, Unknown };

// Tells a picture file's kind from its first bytes; a file's name may say anything.
PictureFileKind pictureFileKind(std::span<const std::uint8_t> bytes);

}  // namespace velmora
