#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/raster/pixel_format.h"

namespace velmora {

// A width x height block of pixels, held in bands of whole rows (a power of two of rows, about
// 256 KB, at most 64). Bands are shared copy-on-write between buffers: share() makes a buffer
// over the same bands for the price of a table, and a band is copied only when one of its rows
// is next written. An undo snapshot, or the canvas taking the mirror's picture, thus costs
// nothing until a write, and that write costs the bands it touches, not the whole picture.
//
// The rows of a band lie one after the other; a buffer made whole by create() has all its bands
// in one block, so that a picture made and never written since can be handed to Qt as it is.
// Buffers belong to the thread of the windows: band counts are plain integers.
class PixelBuffer {
 public:
  // Contents are unspecified; callers fill every pixel they hand out.
  static std::shared_ptr<PixelBuffer> create(int width, int height);
  static std::shared_ptr<PixelBuffer> filled(int width, int height, Pixel value);
  // A buffer with the same pixels and the same bands; either copies a band before writing it.
  std::shared_ptr<PixelBuffer> share() const;

  ~PixelBuffer();
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t pixelCount() const { return std::size_t(width_) * std::size_t(height_); }
  int bandRows() const { return 1 << bandShift_; }

  const Pixel* row(int y) const { return bandPixels_[std::size_t(y >> bandShift_)] + rowOffset(y); }
  // Row y for writing; its band is copied first while another buffer shares it.
  Pixel* writableRow(int y) {
    const std::size_t band = std::size_t(y >> bandShift_);
    if (!owned_[band]) ownBand(band);
    return bandPixels_[band] + rowOffset(y);
  }
  void fill(Pixel value);

  // Whether no band is shared with another buffer, so that every row can be written as it is.
  bool ownsEveryBand() const;
  // Whether the bands holding rows [top, bottom) are this buffer's alone.
  bool ownsRows(int top, int bottom) const;
  // Gives the bands holding rows [top, bottom) memory of their own without copying what they
  // held, for work that writes every pixel of them; returns the rows those bands hold.
  std::pair<int, int> replaceRows(int top, int bottom);

  // The rows one after the other from row 0, when they lie so in memory; null otherwise.
  const Pixel* contiguousPixels() const;

 private:
  class Block;

  PixelBuffer(int width, int height);
  std::size_t rowOffset(int y) const { return std::size_t(y & ((1 << bandShift_) - 1)) * std::size_t(width_); }
  std::size_t bandPixelCount() const { return std::size_t(bandRows()) * std::size_t(width_); }
  // Sets bands [first, last) on one new block; returns its pixels.
  Pixel* giveBandsNewBlock(std::size_t first, std::size_t last);
  void ownBand(std::size_t band);

  int width_;
  int height_;
  int bandShift_;
  std::vector<Pixel*> bandPixels_;
  std::vector<Block*> bandBlocks_;
  // Set where this buffer is known to be a band's only holder. share() clears it on both sides;
  // a band alone on its block when next written is marked again without a copy.
  mutable std::vector<std::uint8_t> owned_;
};

}  // namespace velmora
