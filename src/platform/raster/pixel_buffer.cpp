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
    : width_(std::max(width, 0)), height_(std::max(height, 0)), bandShift_(bandShiftFor(width_)) {
  const std::size_t bands = (std::size_t(height_) + std::size_t(bandRows()) - 1) >> bandShift_;
  bandPixels_.assign(bands, nullptr);
  bandBlocks_.assign(bands, nullptr);
  owned_.assign(bands, 0);
}

std::shared_ptr<PixelBuffer> PixelBuffer::create(int width, int height) {
  std::shared_ptr<PixelBuffer> buffer(new PixelBuffer(width, height));
  buffer->giveBandsNewBlock(0, buffer->bandPixels_.size());
  return buffer;
}

std::shared_ptr<PixelBuffer> PixelBuffer::filled(int width, int height, Pixel value) {
  auto buffer = create(width, height);
  buffer->fill(value);
  return buffer;
}

std::shared_ptr<PixelBuffer> PixelBuffer::share() const {
  std::shared_ptr<PixelBuffer> copy(new PixelBuffer(width_, height_));
  copy->bandPixels_ = bandPixels_;
  copy->bandBlocks_ = bandBlocks_;
  forEachRun(bandBlocks_.data(), bandBlocks_.data() + bandBlocks_.size(),
             [](Block* block, std::size_t count) { block->hold(count); });
  std::fill(owned_.begin(), owned_.end(), std::uint8_t{0});
  return copy;
}

PixelBuffer::~PixelBuffer() { releaseRuns(bandBlocks_.data(), bandBlocks_.data() + bandBlocks_.size()); }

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
    if (!owned_[band] && !bandBlocks_[band]->heldOnce()) return false;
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
  if (bandPixels_.empty()) return nullptr;
  const Pixel* start = bandPixels_.front();
  for (std::size_t band = 1; band < bandPixels_.size(); ++band) {
    if (bandPixels_[band] != start + band * bandPixelCount()) return nullptr;
  }
  return start;
}

Pixel* PixelBuffer::giveBandsNewBlock(std::size_t first, std::size_t last) {
  const int top = int(first << bandShift_);
  const int bottom = std::min(height_, int(last << bandShift_));
  Block* block = Block::make(std::size_t(bottom - top) * std::size_t(width_));
  Pixel* pixels = block->pixels();
  releaseRuns(bandBlocks_.data() + first, bandBlocks_.data() + last);
  block->hold(last - first);
  for (std::size_t band = first; band < last; ++band) {
    bandBlocks_[band] = block;
    bandPixels_[band] = pixels + (band - first) * bandPixelCount();
    owned_[band] = 1;
  }
  return pixels;
}

void PixelBuffer::ownBand(std::size_t band) {
  Block* shared = bandBlocks_[band];
  if (shared->heldOnce()) {
    owned_[band] = 1;
    return;
  }
  const Pixel* from = bandPixels_[band];
  shared->hold();  // kept while its pixels are copied out
  const int top = int(band << bandShift_);
  const std::size_t count = std::size_t(std::min(bandRows(), height_ - top)) * std::size_t(width_);
  std::memcpy(giveBandsNewBlock(band, band + 1), from, count * sizeof(Pixel));
  shared->release();
}

}  // namespace velmora
