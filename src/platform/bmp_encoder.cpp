/*
 * Turns a picture into an uncompressed 24-bit BMP and passes it on through the caller's write
 * callback. One block buffer is used throughout: the headers go in first, then rows from the
 * bottom of the picture up, and a full block is written out and refilled from its start. The
 * headers thus share the first write with the first rows.
 */
#include "platform/bmp_encoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/byte_writer.h"
#include "platform/dib_info_header_writer.h"

namespace velmora {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kPixelsPerMetre = 2835;
// Rows are gathered into blocks of about this size: big enough that each write is cheap,
// small enough to stay in cache while it is filled and written.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

void storeLittle32(std::uint8_t* at, std::uint32_t word) { std::memcpy(at, &word, sizeof word); }

// Four pixels make twelve stored bytes, written as three words.
void encodeBgr24(const Pixel* row, int count, std::uint8_t* out) {
  int x = 0;
  for (; x + 4 <= count; x += 4, out += 12) {
    const Pixel a = row[x], b = row[x + 1], c = row[x + 2], d = row[x + 3];
    // The lowest byte lands first, so this word stores a's blue, green and red, then b's blue. The
    // next holds b's green and red with c's blue and green, and the last c's red with all of d.
    // Source alpha is masked or shifted out.
    storeLittle32(out, (a & 0xFFFFFF) | b << 24);
    storeLittle32(out + 4, (b >> 8 & 0xFFFF) | c << 16);
    storeLittle32(out + 8, (c >> 16 & 0xFF) | d << 8);
  }
  for (; x < count; ++x, out += 3) {
    out[0] = std::uint8_t(row[x]);
    out[1] = std::uint8_t(row[x] >> 8);
    out[2] = std::uint8_t(row[x] >> 16);
  }
}

std::uint8_t* putFileHeader(std::uint8_t* at, std::uint32_t fileSize) {
  *at++ = 'B';
  *at++ = 'M';
  at = putU32(at, fileSize);
  at = putU32(at, 0);  // reserved
  return putU32(at, kPixelOffset);
}

}  // namespace

bool writeBmp(const PixelBuffer& pixels, const ChunkWriter& write) {
  const int width = pixels.width();
  const int height = pixels.height();
  // Rows are rounded up to a multiple of 4 bytes: a width of 5 gives 15 bytes, stored as 16.
  const std::size_t stride = (std::size_t(width) * 3 + 3) & ~std::size_t{3};
  const std::size_t imageBytes = stride * std::size_t(height);

  // A row longer than a block still gets a buffer that holds it whole.
  const std::size_t rowsPerBlock = std::max<std::size_t>(1, kBlockBytes / stride);
  std::vector<std::uint8_t> block(kPixelOffset + rowsPerBlock * stride);
  std::uint8_t* at = putFileHeader(block.data(), std::uint32_t(kPixelOffset + imageBytes));
  at = putInfoHeader(at, width, height, 24, std::uint32_t(imageBytes), kPixelsPerMetre);

  for (int y = height - 1; y >= 0; --y) {
    encodeBgr24(pixels.row(y), width, at);
    std::fill(at + std::size_t(width) * 3, at + stride, 0);  // padding
    at += stride;
    // Flushes when the next row would not fit, and after row 0 so that a partly filled last block
    // is not lost.
    if (at + stride > block.data() + block.size() || y == 0) {
      if (!write(reinterpret_cast<const char*>(block.data()), at - block.data())) return false;
      at = block.data();
    }
  }
  return true;
}

}  // namespace velmora
