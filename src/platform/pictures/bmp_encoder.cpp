#include "platform/pictures/bmp_encoder.h"

#include <algorithm>
#include <vector>

#include "platform/pictures/byte_writer.h"
#include "platform/pictures/dib_info_header_writer.h"
#include "platform/pictures/row_prefetch.h"
#include "platform/pictures/vector_clones.h"

namespace velmora {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kPixelsPerMetre = 2835;
// Rows are gathered into blocks of about this size: big enough that each write is cheap,
// small enough to stay in cache while it is filled and written.
constexpr std::size_t kBlockBytes = std::size_t{256} << 10;

// Plain byte moves, which the compiler turns into shuffles; see VELMORA_VECTOR_CLONES.
VELMORA_VECTOR_CLONES void encodeBgr24(const Pixel* __restrict row, int count, std::uint8_t* __restrict out) {
  for (int x = 0; x < count; ++x) {
    out[3 * x] = std::uint8_t(row[x]);
    out[3 * x + 1] = std::uint8_t(row[x] >> 8);
    out[3 * x + 2] = std::uint8_t(row[x] >> 16);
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
  const std::size_t stride = (std::size_t(width) * 3 + 3) & ~std::size_t{3};
  const std::size_t imageBytes = stride * std::size_t(height);

  // No more rows than the picture has, so that a small picture does not clear a whole block.
  const std::size_t rowsPerBlock = std::clamp<std::size_t>(kBlockBytes / stride, 1, std::max(height, 1));
  std::vector<std::uint8_t> block(kPixelOffset + rowsPerBlock * stride);
  std::uint8_t* at = putFileHeader(block.data(), std::uint32_t(kPixelOffset + imageBytes));
  at = putInfoHeader(at, width, height, 24, std::uint32_t(imageBytes), kPixelsPerMetre);

  for (int y = height - 1; y >= 0; --y) {
    const Pixel* row = pixels.row(y);
    forRowInPiecesFetchingNext(width, pixels.row(y > 0 ? y - 1 : 0),
                               [&](int x, int length) { encodeBgr24(row + x, length, at + 3 * std::size_t(x)); });
    std::fill(at + std::size_t(width) * 3, at + stride, 0);  // padding
    at += stride;
    if (at + stride > block.data() + block.size() || y == 0) {
      if (!write(reinterpret_cast<const char*>(block.data()), at - block.data())) return false;
      at = block.data();
    }
  }
  return true;
}

}  // namespace velmora
