#include "platform/pictures/dib_pixels.h"

#include <algorithm>

#include "platform/pictures/dib_rle.h"
#include "platform/pictures/row_prefetch.h"

namespace velmora {
namespace {

DibPixels decodeRows(const DibHeader& header, std::span<const std::uint8_t> data, DibAlpha alpha) {
  const int width = int(header.width);
  const int height = int(header.height);
  const int bits = header.bitsPerPixel;
  const std::uint64_t rowBytes = dibRowBytes(width, bits);
  const std::uint64_t stride = dibRowStride(width, bits);
  const DibRowDecoder decoder(header, alpha);

  DibPixels result{PixelBuffer::create(width, height), true};
  const auto outRow = [&](int r) { return result.pixels->writableRow(header.topDown ? r : height - 1 - r); };
  for (int r = 0; r < height; ++r) {
    Pixel* out = outRow(r);
    const std::uint64_t start = std::uint64_t(r) * stride;
    const std::uint64_t available = start < data.size() ? data.size() - start : 0;
    const int count = available >= rowBytes ? width : int(available * 8 / std::uint64_t(bits));
    forRowInPiecesFetchingNext(count, outRow(std::min(r + 1, height - 1)), [&](int x, int length) {
      decoder.decode(data.data() + start + std::uint64_t(x) * std::uint64_t(bits) / 8, length, out + x);
    });
    if (count < width) {
      std::fill(out + count, out + width, kUnreadPixel);
      result.complete = false;
    }
  }
  return result;
}

}  // namespace

DibPixels decodeDibPixels(const DibHeader& header, std::span<const std::uint8_t> data, DibAlpha alpha) {
  if (header.compression == DibCompression::Rle8 || header.compression == DibCompression::Rle4) {
    auto pixels = PixelBuffer::filled(int(header.width), int(header.height), kUnreadPixel);
    const bool complete = decodeRle(data, header.bitsPerPixel, header.palette, *pixels);
    return {std::move(pixels), complete};
  }
  return decodeRows(header, data, alpha);
}

}  // namespace velmora
