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
// On pictures wide enough that a band is only a few rows, copying a whole band for a small write
// would still cost a row's width: there a shared band is copied in parts (up to 64 strips of
// columns across its rows), each part when its pixels are first written or read. Work that names the columns it
// reads or writes (rowPart, writableRowPart) brings in only the parts under them; row() and
// writableRow() bring in the whole band.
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
    const Pixel* pixels = groups_[band >> kGroupShift]->pixels[band & kGroupMask];
    if (!pixels) [[unlikely]] pixels = wholeBand(band);
    return pixels + rowOffset(y);
  }
  // Row y, of which only the pixels [left, right) are read.
  const Pixel* rowPart(int y, int left, int right) const {
    const std::size_t band = std::size_t(y >> bandShift_);
    const Group& group = *groups_[band >> kGroupShift];
    const Pixel* pixels = group.pixels[band & kGroupMask];
    if (!pixels) [[unlikely]] {
      const BandInParts& inParts = group.inParts[band & kGroupMask];
      pixels = inParts.missing & partsCovering(left, right) ? bandPart(band, left, right) : inParts.pixels;
    }
    return pixels + rowOffset(y);
  }
  // Where pixel (x, y) lies, for prefetching only: for a band still coming in parts the address
  // means nothing, which a prefetch ignores, and nothing is brought in for it.
  const void* prefetchAddress(int x, int y) const {
    const std::size_t band = std::size_t(y >> bandShift_);
    const auto pixels = reinterpret_cast<std::uintptr_t>(groups_[band >> kGroupShift]->pixels[band & kGroupMask]);
    return reinterpret_cast<const void*>(pixels + (rowOffset(y) + std::size_t(x)) * sizeof(Pixel));
  }
  // Row y for writing; its band is copied first while another buffer shares it.
  Pixel* writableRow(int y) {
    const std::size_t band = std::size_t(y >> bandShift_);
    const std::size_t slot = band & kGroupMask;
    Group* group = groups_[band >> kGroupShift];
    if (group->holders != 1 || group->owned[slot] != kOwnedWhole) group = ownBand(band);
    return group->pixels[slot] + rowOffset(y);
  }
  // Row y, of which only the pixels [left, right) are read or written; the rest of the row is
  // not to be touched through the pointer.
  Pixel* writableRowPart(int y, int left, int right) {
    const std::size_t band = std::size_t(y >> bandShift_);
    const std::size_t slot = band & kGroupMask;
    const Group& group = *groups_[band >> kGroupShift];
    if (group.holders == 1) {
      if (group.owned[slot] == kOwnedWhole) return group.pixels[slot] + rowOffset(y);
      if (group.owned[slot] == kOwnedInParts && !(group.inParts[slot].missing & partsCovering(left, right))) {
        return group.inParts[slot].pixels + rowOffset(y);
      }
    }
    return ownBandPart(band, left, right) + rowOffset(y);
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
  // Whether shared bands are copied in parts, so that work on a narrow rectangle is cheaper
  // through the part accessors than by replacing the rows it crosses.
  bool copiesBandsInParts() const { return partShift_ > 0; }

 private:
  class Block;

  static constexpr int kGroupShift = 6;
  static constexpr std::size_t kGroupBands = std::size_t{1} << kGroupShift;
  static constexpr std::size_t kGroupMask = kGroupBands - 1;

  // What a group knows of a band of the one buffer holding it: nothing, that the band is its
  // alone and whole, or that it is its alone and still coming in parts.
  enum Owned : std::uint8_t { kOwnedUnknown, kOwnedWhole, kOwnedInParts };

  // A band whose copy is still coming in parts: its own block, and where the parts not yet in it
  // (the bits of `missing`) still are. Each origin is the block of another band with the same
  // rows, held so that nobody writes it, and the origins' bits together are those of `missing`.
  // Empty (no pixels) for a band that is whole.
  struct BandInParts {
    struct Origin {
      Block* block;
      const Pixel* pixels;
      std::uint64_t parts;
    };

    BandInParts() = default;
    BandInParts(Pixel* own, std::uint64_t all) : pixels(own), missing(all) {}
    BandInParts(const BandInParts& other);
    BandInParts(BandInParts&& other) noexcept = default;
    BandInParts& operator=(BandInParts&& other) noexcept;
    ~BandInParts() { clear(); }
    // Lets go of the origins and leaves the band whole.
    void clear();

    Pixel* pixels = nullptr;
    std::uint64_t missing = 0;
    std::vector<Origin> origins;
  };

  // The bands [64 g, 64 g + 64) of a buffer, held by every buffer that lists it. Entries past
  // the last band are null.
  struct Group {
    int holders = 1;
    // Set, while one buffer holds the group, where that buffer is known to be a band's only
    // holder; a band alone on its block when next written is marked again without a copy.
    Owned owned[kGroupBands] = {};
    // Null while the band's copy is still coming in parts (inParts then says where they are).
    Pixel* pixels[kGroupBands] = {};
    Block* blocks[kGroupBands] = {};
    // Kept in the table rather than apart, so that a write to a band in parts finds its pixels
    // without following another pointer.
    BandInParts inParts[kGroupBands];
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
  // Makes `band` this buffer's alone with at least the columns [left, right) in it, copying only
  // the parts under them if another holds it; returns its block's pixels.
  Pixel* ownBandPart(std::size_t band, int left, int right);
  // Gives `band`, shared with another buffer, a block of its own whose parts are copied in later.
  void startParts(Group& group, std::size_t band);
  // Copies `parts` of a band in parts into its block where still missing, and completes the band
  // once none is; returns its block's pixels. Other holders of the group see the same pixels.
  Pixel* bringParts(std::size_t band, std::uint64_t parts) const;
  // A band in parts brought in whole, or as far as columns [left, right); kept out of line so
  // that the row lookups around them stay small.
  [[gnu::cold, gnu::noinline]] const Pixel* wholeBand(std::size_t band) const;
  [[gnu::cold, gnu::noinline]] const Pixel* bandPart(std::size_t band, int left, int right) const;
  // The parts holding columns [left, right), as bits.
  std::uint64_t partsCovering(int left, int right) const {
    left = left < 0 ? 0 : left;
    right = right > width_ ? width_ : right;
    if (left >= right) return 0;
    const int last = (right - 1) >> partShift_;
    return (~std::uint64_t{0} << (left >> partShift_)) & (~std::uint64_t{0} >> (63 - last));
  }
  int bandRowsAt(std::size_t band) const;

  int width_;
  int height_;
  int bandShift_;
  // Parts are 1 << partShift_ columns wide; 0 where bands are not copied in parts.
  int partShift_;
  std::vector<Group*> groups_;
};

}  // namespace velmora
