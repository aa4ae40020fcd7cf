/*
 * Converts one stored row at a time into 32-bit pixels. The constructor picks a layout from the
 * bit depth and the channel masks once, and decode then only switches on it, so the choice is not
 * repeated for each pixel. Callers must supply enough bytes for the count they ask for, as nothing
 * here checks the row's length.
 */
#include "platform/dib_row_decoder.h"

#include <bit>
#include <cstring>

namespace velmora {
namespace {

std::uint32_t loadLittle32(const std::uint8_t* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;  // the machines this runs on are little-endian, like the files
}

// Four pixels are twelve stored bytes: three word loads instead of twelve byte loads.
void decodeBgr24(const std::uint8_t* row, int count, Pixel* out) {
  int x = 0;
  for (; x + 4 <= count; x += 4, row += 12) {
    const std::uint32_t a = loadLittle32(row);
    const std::uint32_t b = loadLittle32(row + 4);
    const std::uint32_t c = loadLittle32(row + 8);
    // The top byte of a is already the second pixel's blue; kOpaque covers it, so it needs no
    // masking. The next two pixels rely on the same trick.
    out[x] = kOpaque | a;
    out[x + 1] = kOpaque | a >> 24 | b << 8;
    out[x + 2] = kOpaque | b >> 16 | c << 16;
    out[x + 3] = kOpaque | c >> 8;
  }
  for (; x < count; ++x, row += 3) out[x] = kOpaque | Pixel(row[2]) << 16 | Pixel(row[1]) << 8 | row[0];
}

}  // namespace

// For the mask 0x7C00, shift is 10 and max 31. A zero mask is kept apart because its count of
// trailing zeros is 32, too far to shift a 32-bit value. max is worked out from shift, so shift
// must be initialised first.
DibRowDecoder::Channel::Channel(std::uint32_t m)
    : mask(m), shift(m ? std::countr_zero(m) : 0), max(m >> shift) {}

std::uint32_t DibRowDecoder::Channel::value(std::uint32_t pixel) const {
  if (max == 0) return 0;
  // Scales to 0..255, with max / 2 added to round to nearest: 16 of 31 gives (4080 + 15) / 31 =
  // 132. The 64-bit type keeps wide masks from overflowing when multiplied by 255.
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
  // Without an alpha mask each pixel is forced opaque; with one, the fill is 0 so that the stored
  // alpha comes through.
  alphaFill_ = alpha_.mask == 0 ? kOpaque : 0;
  // With these masks a stored word already has the layout of a Pixel, so it can be copied without
  // scaling its channels.
  const bool standard32 = bits_ == 32 && header.redMask == 0xFF0000 && header.greenMask == 0xFF00 &&
                          header.blueMask == 0xFF && (alpha_.mask == 0 || alpha_.mask == kOpaque);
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
    // The first pixel sits in the highest bits. With 2 bits a pixel and the byte 0xB4, x = 1 gives
    // a shift of 4, and 0xB4 >> 4 masked with 3 is index 3.
    const int shift = 8 - bits_ * (x % perByte + 1);
    out[x] = palette_[(row[x / perByte] >> shift) & indexMask];
  }
}

void DibRowDecoder::decodeMasked(const std::uint8_t* row, int count, Pixel* out) const {
  const int bytes = bits_ / 8;
  for (int x = 0; x < count; ++x, row += bytes) {
    // A 16-bit pixel is built from its two bytes, since a word load at the last pixel would read
    // beyond the row.
    const std::uint32_t stored = bytes == 2 ? std::uint32_t(row[0] | row[1] << 8) : loadLittle32(row);
    out[x] = alphaFill_ | alpha_.value(stored) << 24 | red_.value(stored) << 16 | green_.value(stored) << 8 |
             blue_.value(stored);
  }
}

}  // namespace velmora
