/*
 * Converts stored rows to 32-bit pixels in two stages: the constructor settles on one of four
 * layouts from the header's depth and masks, and decode() then sends each row to the loop for that
 * layout. Nothing changes after construction. The palette is held by reference, so the header must
 * outlive the decoder.
 */
#include "platform/pictures/dib_row_decoder.h"

#include <bit>
#include <cstring>

#include "platform/pictures/vector_clones.h"

namespace velmora {
namespace {

std::uint32_t loadLittle32(const std::uint8_t* at) {
  // Copied with memcpy because a row pointer need not be aligned to 4 bytes.
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;  // the machines this runs on are little-endian, like the files
}

// Plain byte moves, which the compiler turns into shuffles; see VELMORA_VECTOR_CLONES.
VELMORA_VECTOR_CLONES void decodeBgr24(const std::uint8_t* __restrict row, int count, Pixel* __restrict out) {
  for (int x = 0; x < count; ++x) {
    out[x] = kOpaque | Pixel(row[3 * x + 2]) << 16 | Pixel(row[3 * x + 1]) << 8 | row[3 * x];
  }
}

}  // namespace

// A zero mask gets shift 0, since countr_zero would give 32 and shifting by that is undefined.
DibRowDecoder::Channel::Channel(std::uint32_t m)
    : mask(m), shift(m ? std::countr_zero(m) : 0), max(m >> shift) {}

std::uint32_t DibRowDecoder::Channel::value(std::uint32_t pixel) const {
  if (max == 0) return 0;
  // 64 bits, because a wide channel times 255 overflows 32. Adding max / 2 rounds to nearest: mask
  // 0x7C00 has shift 10 and max 31, so a stored 16 becomes (4080 + 15) / 31 = 132, and 31 becomes
  // 255.
  const std::uint64_t v = (pixel & mask) >> shift;
  return std::uint32_t((v * 255 + max / 2) / max);
}

DibRowDecoder::DibRowDecoder(const DibHeader& header, DibAlpha alpha)
    : bits_(header.bitsPerPixel),
      palette_(header.palette),
      red_(header.redMask),
      green_(header.greenMask),
      blue_(header.blueMask),
      alpha_(alpha == DibAlpha::Keep ? header.alphaMask : 0) {
  // The mask is zero both when alpha is dropped and when the header has none; value() then gives
  // 0, and this fill makes the pixel opaque.
  alphaFill_ = alpha_.mask == 0 ? kOpaque : 0;
  // These masks match the layout of Pixel itself, so whole words can be copied without scaling
  // each channel.
  const bool standard32 = bits_ == 32 && header.redMask == 0xFF0000 && header.greenMask == 0xFF00 &&
                          header.blueMask == 0xFF && (alpha_.mask == 0 || alpha_.mask == 0xFF000000u);
  if (bits_ <= 8) {
    layout_ = Layout::Indexed;
  } else if (bits_ == 24) {
    layout_ = Layout::Bgr24;
  } else if (standard32) {
    layout_ = Layout::Bgrx32;
  } else {
    layout_ = Layout::Masked;
  }
}

void DibRowDecoder::decode(const std::uint8_t* row, int count, Pixel* out) const {
  switch (layout_) {
    case Layout::Indexed: decodeIndexed(row, count, out); break;
    case Layout::Bgr24: decodeBgr24(row, count, out); break;
    case Layout::Bgrx32:
      for (int x = 0; x < count; ++x) out[x] = loadLittle32(row + 4 * x) | alphaFill_;
      break;
    case Layout::Masked: decodeMasked(row, count, out); break;
  }
}

void DibRowDecoder::decodeIndexed(const std::uint8_t* row, int count, Pixel* out) const {
  if (bits_ == 8) {
    for (int x = 0; x < count; ++x) out[x] = palette_[row[x]];
    return;
  }
  // Smaller indices are packed from the high bits of each byte down.
  const int perByte = 8 / bits_;
  const unsigned indexMask = (1u << bits_) - 1;
  for (int x = 0; x < count; ++x) {
    // At 4 bits, x = 0 shifts by 4 and x = 1 by 0; at 1 bit, x = 0 shifts by 7.
    const int shift = 8 - bits_ * (x % perByte + 1);
    out[x] = palette_[(row[x / perByte] >> shift) & indexMask];
  }
}

void DibRowDecoder::decodeMasked(const std::uint8_t* row, int count, Pixel* out) const {
  const int bytes = bits_ / 8;
  for (int x = 0; x < count; ++x, row += bytes) {
    const std::uint32_t stored = bytes == 2 ? std::uint32_t(row[0] | row[1] << 8) : loadLittle32(row);
    out[x] = alphaFill_ | alpha_.value(stored) << 24 | red_.value(stored) << 16 | green_.value(stored) << 8 |
             blue_.value(stored);
  }
}

}  // namespace velmora
