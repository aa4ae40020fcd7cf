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
// over the same bands, and a band is copied only when one of its rows is next written. An undo
// snapshot, or the canvas taking the mirror's picture, thus costs nothing until a write, and that
// write costs the bands it touches, not the whole picture.
//
// The band table is itself shared: bands are listed in groups of 64, each group held by count,
// so that share() costs a pointer a group (141 for a 24000 x 18000 picture) rather than one a
// band, and a write first gives its group a table of this buffer's own.
//
// The rows of a band lie one after the other; a buffer made whole by create() has all its bands
// in one block, so that a picture made and never written since can be handed to Qt as it is.
// Buffers belong to the thread of the windows: counts are plain integers.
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

  const Pixel* row(int y) const {
    const std::size_t band = std::size_t(y >> bandShift_);
    return groups_[band >> kGroupShift]->pixels[band & kGroupMask] + rowOffset(y);
  }
  // Row y for writing; its band is copied first while another buffer shares it.
  Pixel* writableRow(int y) {
    const std::size_t band = std::size_t(y >> bandShift_);
    const std::size_t slot = band & kGroupMask;
    Group* group = groups_[band >> kGroupShift];
    if (group->holders != 1 || !group->owned[slot]) group = ownBand(band);
    return group->pixels[slot] + rowOffset(y);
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

  static constexpr int kGroupShift = 6;
  static constexpr std::size_t kGroupBands = std::size_t{1} << kGroupShift;
  static constexpr std::size_t kGroupMask = kGroupBands - 1;

  // The bands [64 g, 64 g + 64) of a buffer, held by every buffer that lists it. Entries past
  // the last band are null.
  struct Group {
    int holders = 1;
    // Set, while one buffer holds the group, where that buffer is known to be a band's only
    // holder; a band alone on its block when next written is marked again without a copy.
    std::uint8_t owned[kGroupBands] = {};
    Pixel* pixels[kGroupBands] = {};
    Block* blocks[kGroupBands] = {};
  };

  PixelBuffer(int width, int height);
  std::size_t bandCount() const { return (std::size_t(height_) + std::size_t(bandRows()) - 1) >> bandShift_; }
  std::size_t rowOffset(int y) const { return std::size_t(y & ((1 << bandShift_) - 1)) * std::size_t(width_); }
  std::size_t bandPixelCount() const { return std::size_t(bandRows()) * std::size_t(width_); }
  const Pixel* bandPixels(std::size_t band) const { return groups_[band >> kGroupShift]->pixels[band & kGroupMask]; }
  // Group `index` with a table this buffer holds alone.
  Group* ownGroup(std::size_t index);
  // Sets bands [first, last) on one new block; returns its pixels.
  Pixel* giveBandsNewBlock(std::size_t first, std::size_t last);
  // Makes `band` this buffer's alone, copying it if another holds it; returns its group.
  Group* ownBand(std::size_t band);

  int width_;
  int height_;
  int bandShift_;
  std::vector<Group*> groups_;
};

}  // namespace velmora
