#include "platform/raster/pixel_buffer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/raster/buffer_pool.h"

namespace velmora {
namespace {

// About 256 KB a band: a stroke on the widest picture copies a few such bands, not the picture.
constexpr std::size_t kBandPixels = std::size_t{1} << 16;
constexpr int kMaxBandShift = 6;
// A band is copied in at most 64 parts, one bit each, a power of two of columns wide, at least
// a cache line.
constexpr int kBandParts = 64;
constexpr int kMinPartShift = 4;
// A band in parts keeps the blocks its missing parts lie in. Copied again while still in parts,
// it would keep its own block for the parts it has as well, and so on down a run of snapshots:
// past this many blocks the band is brought in whole first, so that what parts keep stays
// within a few bands' memory.
constexpr std::size_t kMaxOrigins = 2;

int bandShiftFor(int width) {
  int shift = 0;
  while (shift < kMaxBandShift && (std::size_t(2) << shift) * std::size_t(std::max(width, 1)) <= kBandPixels) ++shift;
  return shift;
}

// Calls `apply(block, count)` once for each run of bands on the same block: a whole picture's
// bands are mostly on one block, and one count change for the run is far cheaper than one a band.
// Null entries (bands not yet given memory) are passed on as they are.
template <typename Block, typename Apply>
void forEachRun(Block* const* begin, Block* const* end, Apply&& apply) {
  while (begin != end) {
    Block* const* run = begin + 1;
    while (run != end && *run == *begin) ++run;
    apply(*begin, std::size_t(run - begin));
    begin = run;
  }
}

template <typename Block>
void holdRuns(Block* const* begin, Block* const* end) {
  forEachRun(begin, end, [](Block* block, std::size_t count) {
    if (block) block->hold(count);
  });
}

template <typename Block>
void releaseRuns(Block* const* begin, Block* const* end) {
  forEachRun(begin, end, [](Block* block, std::size_t count) {
    if (block) block->release(count);
  });
}

// Parts pay off where a band is a few rows of a wide picture; a band of the most rows is a small
// copy already.
int partShiftFor(int width, int bandShift) {
  if (bandShift == kMaxBandShift) return 0;
  int shift = kMinPartShift;
  while ((std::int64_t{kBandParts} << shift) < width) ++shift;
  return shift;
}

// Calls `apply(first, last)` for each run of set bits [first, last) in `bits`.
template <typename Apply>
void forEachBitRun(std::uint64_t bits, Apply&& apply) {
  while (bits) {
    const int first = std::countr_zero(bits);
    const int last = first + std::countr_one(bits >> first);
    apply(first, last);
    bits = last == 64 ? 0 : bits & (~std::uint64_t{0} << last);
  }
}

}  // namespace

// Memory holding one or more bands, counted once for every band that lies in it in any buffer.
class PixelBuffer::Block {
 public:
  static Block* make(std::size_t pixels) { return new Block(acquirePixelMemory(pixels * sizeof(Pixel))); }

  Pixel* pixels() const { return static_cast<Pixel*>(memory_.data); }
  void hold(std::size_t count = 1) { holds_ += count; }
  void release(std::size_t count = 1) {
    holds_ -= count;
    if (holds_ == 0) delete this;
  }
  bool heldOnce() const { return holds_ == 1; }

 private:
  explicit Block(PooledBlock memory) : memory_(memory) {}
  ~Block() { releasePixelMemory(memory_); }

  PooledBlock memory_;
  std::size_t holds_ = 0;
};

PixelBuffer::BandInParts::BandInParts(const BandInParts& other)
    : pixels(other.pixels), missing(other.missing), origins(other.origins) {
  for (const Origin& origin : origins) origin.block->hold();
}

PixelBuffer::BandInParts& PixelBuffer::BandInParts::operator=(BandInParts&& other) noexcept {
  clear();
  pixels = std::exchange(other.pixels, nullptr);
  missing = std::exchange(other.missing, 0);
  origins = std::move(other.origins);
  return *this;
}

void PixelBuffer::BandInParts::clear() {
  for (const Origin& origin : origins) origin.block->release();
  origins.clear();
  pixels = nullptr;
  missing = 0;
}

PixelBuffer::PixelBuffer(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bandShift_(bandShiftFor(width_)),
      partShift_(partShiftFor(width_, bandShift_)) {}

std::shared_ptr<PixelBuffer> PixelBuffer::create(int width, int height) {
  std::shared_ptr<PixelBuffer> buffer(new PixelBuffer(width, height));
  const std::size_t bands = buffer->bandCount();
  buffer->groups_.resize((bands + kGroupMask) >> kGroupShift);
  for (Group*& group : buffer->groups_) group = new Group;
  if (bands > 0) buffer->giveBandsNewBlock(0, bands);
  return buffer;
}

std::shared_ptr<PixelBuffer> PixelBuffer::filled(int width, int height, Pixel value) {
  auto buffer = create(width, height);
  buffer->fill(value);
  return buffer;
}

std::shared_ptr<PixelBuffer> PixelBuffer::share() const {
  std::shared_ptr<PixelBuffer> copy(new PixelBuffer(width_, height_));
  copy->groups_ = groups_;
  for (Group* group : groups_) ++group->holders;
  return copy;
}

PixelBuffer::~PixelBuffer() {
  for (Group* group : groups_) {
    if (--group->holders > 0) continue;
    releaseRuns(group->blocks, group->blocks + kGroupBands);
    delete group;
  }
}

void PixelBuffer::fill(Pixel value) {
  if (!ownsEveryBand()) replaceRows(0, height_);
  for (int y = 0; y < height_; y += bandRows()) {
    const int rows = std::min(bandRows(), height_ - y);
    std::fill_n(writableRow(y), std::size_t(rows) * std::size_t(width_), value);
  }
}

bool PixelBuffer::ownsEveryBand() const { return ownsRows(0, height_); }

bool PixelBuffer::ownsRows(int top, int bottom) const {
  top = std::max(top, 0);
  bottom = std::min(bottom, height_);
  if (top >= bottom) return true;
  for (std::size_t band = std::size_t(top >> bandShift_); band <= std::size_t((bottom - 1) >> bandShift_); ++band) {
    const Group& group = *groups_[band >> kGroupShift];
    const std::size_t slot = band & kGroupMask;
    if (group.holders != 1 || !group.pixels[slot]) return false;
    if (group.owned[slot] != kOwnedWhole && !group.blocks[slot]->heldOnce()) return false;
  }
  return true;
}

std::pair<int, int> PixelBuffer::replaceRows(int top, int bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, height_);
  if (top >= bottom) return {top, top};
  const std::size_t first = std::size_t(top >> bandShift_);
  const std::size_t last = std::size_t((bottom - 1) >> bandShift_) + 1;
  giveBandsNewBlock(first, last);
  return {int(first << bandShift_), std::min(height_, int(last << bandShift_))};
}

const Pixel* PixelBuffer::contiguousPixels() const {
  const std::size_t bands = bandCount();
  if (bands == 0) return nullptr;
  const Pixel* start = bandPixels(0);
  if (!start) return nullptr;
  for (std::size_t band = 1; band < bands; ++band) {
    if (bandPixels(band) != start + band * bandPixelCount()) return nullptr;
  }
  return start;
}

PixelBuffer::Group* PixelBuffer::ownGroup(std::size_t index) {
  Group* shared = groups_[index];
  if (shared->holders == 1) return shared;
  Group* own = new Group;
  std::copy(std::begin(shared->pixels), std::end(shared->pixels), own->pixels);
  std::copy(std::begin(shared->blocks), std::end(shared->blocks), own->blocks);
  holdRuns(own->blocks, own->blocks + kGroupBands);
  for (std::size_t slot = 0; slot < kGroupBands; ++slot) {
    if (shared->inParts[slot].pixels) own->inParts[slot] = BandInParts(shared->inParts[slot]);
  }
  // Its blocks are now held by both tables, so no band of it is the other holders' alone.
  --shared->holders;
  std::fill(std::begin(shared->owned), std::end(shared->owned), kOwnedUnknown);
  groups_[index] = own;
  return own;
}

Pixel* PixelBuffer::giveBandsNewBlock(std::size_t first, std::size_t last) {
  const int top = int(first << bandShift_);
  const int bottom = std::min(height_, int(last << bandShift_));
  Block* block = Block::make(std::size_t(bottom - top) * std::size_t(width_));
  Pixel* pixels = block->pixels();
  block->hold(last - first);
  for (std::size_t band = first; band < last;) {
    Group* group = ownGroup(band >> kGroupShift);
    const std::size_t slot = band & kGroupMask;
    const std::size_t end = std::min(kGroupBands, slot + (last - band));
    releaseRuns(group->blocks + slot, group->blocks + end);
    for (std::size_t i = slot; i < end; ++i, ++band) {
      group->inParts[i].clear();
      group->blocks[i] = block;
      group->pixels[i] = pixels + (band - first) * bandPixelCount();
      group->owned[i] = kOwnedWhole;
    }
  }
  return pixels;
}

PixelBuffer::Group* PixelBuffer::ownBand(std::size_t band) {
  Group* group = ownGroup(band >> kGroupShift);
  const std::size_t slot = band & kGroupMask;
  // Completing a band in its block, even one still shared, changes nothing anyone sees: it
  // writes only parts this table lacks, and any other table holding the block lacks them too or
  // has copied in the same pixels.
  if (group->inParts[slot].pixels) wholeBand(band);
  Block* shared = group->blocks[slot];
  if (shared->heldOnce()) {
    group->owned[slot] = kOwnedWhole;
    return group;
  }
  const Pixel* from = group->pixels[slot];
  shared->hold();  // kept while its pixels are copied out
  const std::size_t count = std::size_t(bandRowsAt(band)) * std::size_t(width_);
  std::memcpy(giveBandsNewBlock(band, band + 1), from, count * sizeof(Pixel));
  shared->release();
  return group;
}

Pixel* PixelBuffer::ownBandPart(std::size_t band, int left, int right) {
  if (!copiesBandsInParts()) return ownBand(band)->pixels[band & kGroupMask];
  Group& group = *ownGroup(band >> kGroupShift);
  const std::size_t slot = band & kGroupMask;
  if (!group.blocks[slot]->heldOnce()) {
    startParts(group, band);
  } else if (!group.inParts[slot].pixels) {
    group.owned[slot] = kOwnedWhole;
    return group.pixels[slot];
  }
  group.owned[slot] = kOwnedInParts;
  return bringParts(band, partsCovering(left, right));
}

void PixelBuffer::startParts(Group& group, std::size_t band) {
  const std::size_t slot = band & kGroupMask;
  if (group.inParts[slot].origins.size() >= kMaxOrigins) wholeBand(band);
  Block* shared = group.blocks[slot];
  Block* block = Block::make(std::size_t(bandRowsAt(band)) * std::size_t(width_));
  block->hold();
  const std::uint64_t all = partsCovering(0, width_);
  BandInParts made(block->pixels(), all);
  BandInParts& was = group.inParts[slot];
  if (was.pixels) {
    // Parts still missing stay where they are; those the shared block has come from it.
    made.origins = std::move(was.origins);
    const std::uint64_t present = all & ~was.missing;
    if (present) {
      shared->hold();
      made.origins.push_back({shared, was.pixels, present});
    }
  } else {
    shared->hold();
    made.origins.push_back({shared, group.pixels[slot], all});
  }
  shared->release();
  group.blocks[slot] = block;
  group.pixels[slot] = nullptr;
  group.inParts[slot] = std::move(made);
}

Pixel* PixelBuffer::bringParts(std::size_t band, std::uint64_t parts) const {
  Group& group = *groups_[band >> kGroupShift];
  const std::size_t slot = band & kGroupMask;
  BandInParts& inParts = group.inParts[slot];
  const std::uint64_t wanted = parts & inParts.missing;
  if (wanted) {
    const int rows = bandRowsAt(band);
    auto& origins = inParts.origins;
    for (auto origin = origins.begin(); origin != origins.end();) {
      forEachBitRun(origin->parts & wanted, [&](int first, int last) {
        const std::size_t left = std::size_t(first) << partShift_;
        const std::size_t count = std::min(std::size_t(width_), std::size_t(last) << partShift_) - left;
        for (int y = 0; y < rows; ++y) {
          const std::size_t start = std::size_t(y) * std::size_t(width_) + left;
          std::memcpy(inParts.pixels + start, origin->pixels + start, count * sizeof(Pixel));
        }
      });
      origin->parts &= ~wanted;
      if (origin->parts == 0) {
        origin->block->release();
        origin = origins.erase(origin);
      } else {
        ++origin;
      }
    }
    inParts.missing &= ~wanted;
  }
  Pixel* pixels = inParts.pixels;
  if (inParts.missing == 0) {
    group.pixels[slot] = pixels;
    inParts.clear();
    if (group.owned[slot] == kOwnedInParts) group.owned[slot] = kOwnedWhole;
  }
  return pixels;
}

const Pixel* PixelBuffer::wholeBand(std::size_t band) const { return bringParts(band, partsCovering(0, width_)); }

const Pixel* PixelBuffer::bandPart(std::size_t band, int left, int right) const {
  return bringParts(band, partsCovering(left, right));
}

int PixelBuffer::bandRowsAt(std::size_t band) const { return std::min(bandRows(), height_ - int(band << bandShift_)); }

}  // namespace velmora
