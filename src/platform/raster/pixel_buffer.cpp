#include "platform/raster/pixel_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/raster/buffer_pool.h"

namespace velmora {
namespace {

// About 256 KB a band: a stroke on the widest picture copies a few such bands, not the picture.
constexpr std::size_t kBandPixels = std::size_t{1} << 16;
constexpr int kMaxBandShift = 6;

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

PixelBuffer::PixelBuffer(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), bandShift_(bandShiftFor(width_)) {}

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
    if (group.holders != 1 || (!group.owned[slot] && !group.blocks[slot]->heldOnce())) return false;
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
  // Its blocks are now held by both tables, so no band of it is the other holders' alone.
  --shared->holders;
  std::fill(std::begin(shared->owned), std::end(shared->owned), std::uint8_t{0});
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
      group->blocks[i] = block;
      group->pixels[i] = pixels + (band - first) * bandPixelCount();
      group->owned[i] = 1;
    }
  }
  return pixels;
}

PixelBuffer::Group* PixelBuffer::ownBand(std::size_t band) {
  Group* group = ownGroup(band >> kGroupShift);
  const std::size_t slot = band & kGroupMask;
  Block* shared = group->blocks[slot];
  if (shared->heldOnce()) {
    group->owned[slot] = 1;
    return group;
  }
  const Pixel* from = group->pixels[slot];
  shared->hold();  // kept while its pixels are copied out
  const int top = int(band << bandShift_);
  const std::size_t count = std::size_t(std::min(bandRows(), height_ - top)) * std::size_t(width_);
  std::memcpy(giveBandsNewBlock(band, band + 1), from, count * sizeof(Pixel));
  shared->release();
  return group;
}

}  // namespace velmora
