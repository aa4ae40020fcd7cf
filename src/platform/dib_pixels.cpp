/*
 * Turns the pixel data of a bitmap into a pixel buffer and tells whether the data covered it all.
 * Run-length data goes to its own decoder, and everything else is read row by row at fixed
 * offsets. Pixels the data does not reach get kUnreadPixel instead of failing the load.
 */
#include "platform/dib_pixels.h"

#include <algorithm>

#include "platform/dib_rle.h"

namespace velmora {
namespace {

DibPixels decodeRows(const DibHeader& header, std::span<const std::uint8_t> data, DibAlpha alpha) {
  const int width = int(header.width);
  const int height = int(header.height);
  const int bits = header.bitsPerPixel;
  // rowBytes is what the pixels need, stride the distance between rows, padded to 4 bytes. Ten
  // pixels of 4 bits need 5 bytes but are 8 apart. Testing against rowBytes lets a last row
  // without its padding count as whole.
  const std::uint64_t rowBytes = (std::uint64_t(width) * bits + 7) / 8;
  const std::uint64_t stride = (std::uint64_t(width) * bits + 31) / 32 * 4;
  const DibRowDecoder decoder(header, alpha);

  DibPixels result{PixelBuffer::create(width, height), true};
  for (int r = 0; r < height; ++r) {
    Pixel* out = result.pixels->row(header.topDown ? r : height - 1 - r);
    const std::uint64_t start = std::uint64_t(r) * stride;
    const std::uint64_t available = start < data.size() ? data.size() - start : 0;
    // A cut row keeps its whole pixels: 7 bytes left at 24 bits give 56 / 24 = 2.
    const int count = available >= rowBytes ? width : int(available * 8 / std::uint64_t(bits));
    // With nothing left, start may lie past the end of the data, so no pointer is formed from it.
    if (count > 0) decoder.decode(data.data() + start, count, out);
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
    // Filled beforehand because run-length codes can skip pixels.
    auto pixels = PixelBuffer::filled(int(header.width), int(header.height), kUnreadPixel);
    const bool complete = decodeRle(data, header.bitsPerPixel, header.palette, *pixels);
    return {std::move(pixels), complete};
  }
  return decodeRows(header, data, alpha);
}

}  // namespace velmora
