#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "platform/pictures/byte_reader.h"
#include "platform/raster/pixel_format.h"

namespace velmora {

enum class DibCompression { None, Rle8, Rle4, Bitfields, Jpeg, Png };

// What a device-independent bitmap header says, whatever its version: the info header of a
// BMP file, or of a bitmap inside an icon.
struct DibHeader {
  // As stored, and not yet checked: an icon's directory may overrule them.
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows, never negative; see topDown
  bool topDown = false;
  int bitsPerPixel = 0;
  DibCompression compression = DibCompression::None;
  // Where each channel sits in a 16- or 32-bit pixel. A zero alpha mask means no alpha.
  std::uint32_t redMask = 0;
  std::uint32_t greenMask = 0;
  std::uint32_t blueMask = 0;
  std::uint32_t alphaMask = 0;
  // Colours for depths up to 8. Indices past the colours the file gives read as black, so a
  // bad index always shows the same.
  std::array<Pixel, 256> palette{};
  std::uint64_t paletteOffset = 0;  // just past the header and its masks
  std::uint64_t end = 0;            // just past the palette: where pixels start unless told
};

struct DibHeaderRead {
  DibHeader header;
  QString error;  // a complete reason when the header cannot be used
};

// Whether the pixels are stored as plain rows, neither run-length coded nor another picture
// file.
inline bool hasPlainRows(const DibHeader& header) {
  return header.compression == DibCompression::None || header.compression == DibCompression::Bitfields;
}

// Bytes in a stored row of uncompressed pixels: rows are padded to whole 32-bit words.
inline std::uint64_t dibRowStride(std::int64_t width, int bitsPerPixel) {
  return (std::uint64_t(width) * std::uint64_t(bitsPerPixel) + 31) / 32 * 4;
}

// Bytes that one row of uncompressed pixels fills, before the padding.
inline std::uint64_t dibRowBytes(std::int64_t width, int bitsPerPixel) {
  return (std::uint64_t(width) * std::uint64_t(bitsPerPixel) + 7) / 8;
}

// Reads the header at `offset`. `pixelOffset` is where the file says its pixels start, 0 when
// it does not say; it bounds the palette, whose length OS/2 v1 headers tell in no other way.
DibHeaderRead readDibHeader(const ByteReader& bytes, std::uint64_t offset, std::uint64_t pixelOffset);

}  // namespace velmora
