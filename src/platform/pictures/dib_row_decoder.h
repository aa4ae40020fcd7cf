#pragma once

#include <array>
#include <cstdint>

#include "platform/pictures/dib_header.h"
#include "platform/raster/pixel_format.h"

namespace velmora {

// Bitmaps are opaque, so their alpha is dropped; icons keep it to find their transparent pixels.
enum class DibAlpha { Drop, Keep };

// Turns stored rows of uncompressed pixels into our pixels. The layout is worked out once per
// picture, so each row runs one tight loop and no pixel pays for a call.
class DibRowDecoder {
 public:
  DibRowDecoder(const DibHeader& header, DibAlpha alpha);

  // Decodes the first `count` pixels of `row`, which holds at least the bytes they take.
  void decode(const std::uint8_t* row, int count, Pixel* out) const;

 private:
  // A channel of a 16- or 32-bit pixel, scaled from its own width to 8 bits.
  struct Channel {
    explicit Channel(std::uint32_t mask = 0);
    std::uint32_t value(std::uint32_t pixel) const;
    std::uint32_t mask;
    int shift;
    std::uint32_t max;
  };
  enum class Layout { Indexed, Bgr24, Bgrx32, Masked };

  void decodeIndexed(const std::uint8_t* row, int count, Pixel* out) const;
  void decodeMasked(const std::uint8_t* row, int count, Pixel* out) const;

  Layout layout_;
  int bits_;
  Pixel alphaFill_;  // ORed into every pixel whose alpha is not kept
  const std::array<Pixel, 256>& palette_;
  Channel red_, green_, blue_, alpha_;
};

}  // namespace velmora
