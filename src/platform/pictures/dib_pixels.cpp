#include "platform/pictures/dib_pixels.h"

#include <algorithm>

#include "platform/pictures/dib_rle.h"
#include "platform/pictures/row_prefetch.h"

namespace velmora {
namespace {

// Rows are asked for in stretches of about this many bytes: few enough reads that their cost
// is lost in the decoding, and small enough to stay in the processor's cache between the read
// and the decoding.
constexpr std::uint64_t kStretchBytes = 256 * 1024;

class RowsInMemory : public StoredRows {
 public:
  explicit RowsInMemory(std::span<const std::uint8_t> data) : data_(data) {}
  std::span<const std::uint8_t> read(std::uint64_t offset, std::uint64_t length) override {
    if (offset >= data_.size()) return {};
    return data_.subspan(std::size_t(offset), std::size_t(std::min<std::uint64_t>(length, data_.size() - offset)));
  }

 private:
  std::span<const std::uint8_t> data_;
};

}  // namespace

DibPixels decodeStoredRows(const DibHeader& header, StoredRows& rows, DibAlpha alpha) {
  const int width = int(header.width);
  const int height = int(header.height);
  const int bits = header.bitsPerPixel;
  const std::uint64_t rowBytes = dibRowBytes(width, bits);
  const std::uint64_t stride = dibRowStride(width, bits);
  const int rowsPerStretch = int(std::clamp<std::uint64_t>(kStretchBytes / stride, 1, std::uint64_t(height)));
  const DibRowDecoder decoder(header, alpha);

  DibPixels result{PixelBuffer::create(width, height), true};
  const auto outRow = [&](int r) { return result.pixels->writableRow(header.topDown ? r : height - 1 - r); };
  for (int first = 0; first < height; first += rowsPerStretch) {
    const int end = std::min(height, first + rowsPerStretch);
    // The last row's padding may be missing from a file that ends right after its pixels.
    const std::span<const std::uint8_t> stretch =
        rows.read(std::uint64_t(first) * stride, std::uint64_t(end - first - 1) * stride + rowBytes);
    for (int r = first; r < end; ++r) {
      Pixel* out = outRow(r);
      const std::uint64_t start = std::uint64_t(r - first) * stride;
      const std::uint64_t available = start < stretch.size() ? stretch.size() - start : 0;
      const int count = available >= rowBytes ? width : int(available * 8 / std::uint64_t(bits));
      forRowInPiecesFetchingNext(count, outRow(std::min(r + 1, height - 1)), [&](int x, int length) {
        decoder.decode(stretch.data() + start + std::uint64_t(x) * std::uint64_t(bits) / 8, length, out + x);
      });
      if (count < width) {
        std::fill(out + count, out + width, kUnreadPixel);
        result.complete = false;
      }
    }
  }
  return result;
}

DibPixels decodeDibPixels(const DibHeader& header, std::span<const std::uint8_t> data, DibAlpha alpha) {
  if (header.compression == DibCompression::Rle8 || header.compression == DibCompression::Rle4) {
    auto pixels = PixelBuffer::filled(int(header.width), int(header.height), kUnreadPixel);
    const bool complete = decodeRle(data, header.bitsPerPixel, header.palette, *pixels);
    return {std::move(pixels), complete};
  }
  RowsInMemory rows(data);
  return decodeStoredRows(header, rows, alpha);
}

}  // namespace velmora
