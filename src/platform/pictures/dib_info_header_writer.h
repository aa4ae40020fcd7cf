#pragma once

#include <cstdint>

#include "platform/pictures/byte_writer.h"

namespace velmora {

constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER, which every reader knows

// Writes an uncompressed BITMAPINFOHEADER; returns the position just past it.
inline std::uint8_t* putInfoHeader(std::uint8_t* at, std::int32_t width, std::int32_t height, int bitsPerPixel,
                                   std::uint32_t imageBytes, std::uint32_t pixelsPerMetre) {
  at = putU32(at, kInfoHeaderSize);
  at = putU32(at, std::uint32_t(width));
  at = putU32(at, std::uint32_t(height));
  at = putU16(at, 1);  // planes
  at = putU16(at, std::uint32_t(bitsPerPixel));
  at = putU32(at, 0);  // uncompressed
  at = putU32(at, imageBytes);
  at = putU32(at, pixelsPerMetre);
  at = putU32(at, pixelsPerMetre);
  at = putU32(at, 0);  // colours used: no palette
  return putU32(at, 0);  // important colours: all
}

}  // namespace velmora
