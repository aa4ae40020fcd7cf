#include "platform/raster/flood_region.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/raster/pixel_format.h"

namespace velmora {
namespace {

constexpr Pixel kRgbBits = 0x00FFFFFFu;

// Long runs are tested eight pixels at a time, as two vectors of the compiler's vector extension
// (SSE2 on every x86-64 processor): a fraction of a cycle a pixel, where the compiler would not
// vectorise the tests on its own.
constexpr int kBlock = 8;
typedef Pixel Pixels4 __attribute__((vector_size(16)));
typedef std::int32_t Lanes4 __attribute__((vector_size(16)));
typedef std::uint64_t Halves __attribute__((vector_size(16)));

Pixels4 load4(const Pixel* p) {
  Pixels4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The scan mostly moves a row at a time, and every row is a new cache line: it asks for the row
// this many ahead in the same direction early.
constexpr int kRowsAhead = 16;

bool allLanes(Lanes4 lanes) {
  const auto halves = Halves(lanes);
  return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

bool anyLane(Lanes4 lanes) {
  const auto halves = Halves(lanes);
  return (halves[0] | halves[1]) != 0;
}

// Marked pixels have alpha 0, so they never match again: both tests fail on them (surface
// pixels otherwise have alpha 0xFF, the top bit set).
struct SameColour {
  Pixel colour;
  bool operator()(Pixel p) const { return p == colour; }
  Lanes4 operator()(Pixels4 p) const { return p == colour; }
};

// One test for both conditions: p ^ border is 0 for the border colour, at least 0xFF000000 for
// a marked pixel, and in between for the pixels sought.
struct NotBorder {
  Pixel border;
  bool operator()(Pixel p) const { return ((p ^ border) - 1u) < 0x00FFFFFFu; }
  Lanes4 operator()(Pixels4 p) const { return ((p ^ border) - 1u) >> 24 == 0; }
};

// What the scan takes for the region, and what it does to a pixel it claims, tested at (x, y) of
// the given row. Marking: the region's pixels lose their alpha, which the tests then fail on,
// and the painter restores it. Painting: they take the fill's colour at once, which the test
// never takes again. allOf8 and claim8 are given x a multiple of 8.
template <class Match, class Claim>
struct InPlace {
  Match match;
  Claim claimed;
  bool matches(const Pixel* row, int, int x) const { return match(row[x]); }
  bool anyOf8(const Pixel* row, int, int x) const { return anyLane(match(load4(row + x)) | match(load4(row + x + 4))); }
  bool allOf8(const Pixel* row, int, int x) const { return allLanes(match(load4(row + x)) & match(load4(row + x + 4))); }
  void claim(Pixel* row, int, int x) const { row[x] = claimed(row[x]); }
  void prefetch(int, int) const {}
  void claim8(Pixel* row, int, int x) const {
    for (int i = 0; i < kBlock; ++i) row[x + i] = claimed(row[x + i]);
  }
};

struct ClearAlpha {
  Pixel operator()(Pixel p) const { return p & kRgbBits; }
};

struct PaintOver {
  Pixel colour;
  Pixel operator()(Pixel) const { return colour; }
};

// A Border fill painted as it is found: its colour is no border, so the pixels claimed are
// told apart by a bit each instead.
struct PaintedBorderFill {
  NotBorder match;
  Pixel colour;
  std::uint8_t* bits;  // FloodRegion::claimedBits_, bytesPerRow to a row
  std::size_t bytesPerRow;

  // The claimed bits of pixels x to x + 7; rows have a byte to spare at their end for this.
  unsigned bits8(int y, int x) const {
    const std::uint8_t* at = bits + std::size_t(y) * bytesPerRow + std::size_t(x >> 3);
    return ((unsigned(at[0]) | unsigned(at[1]) << 8) >> (x & 7)) & 0xFFu;
  }
  static Lanes4 claimedLanes(unsigned bits4) {
    const Lanes4 lane = {1, 2, 4, 8};
    return ((Lanes4{} + std::int32_t(bits4)) & lane) != 0;
  }
  bool matches(const Pixel* row, int y, int x) const {
    return match(row[x]) && !(bits[std::size_t(y) * bytesPerRow + std::size_t(x >> 3)] >> (x & 7) & 1u);
  }
  // The bits are read only where a pixel matches: walls and other colours cost no more than
  // in a fill that marks.
  bool anyOf8(const Pixel* row, int y, int x) const {
    const Lanes4 low = match(load4(row + x));
    const Lanes4 high = match(load4(row + x + 4));
    if (!anyLane(low | high)) return false;
    const unsigned claimed = bits8(y, x);
    return anyLane((low & ~claimedLanes(claimed & 15u)) | (high & ~claimedLanes(claimed >> 4)));
  }
  // x is a multiple of 8 here: the eight bits are one byte, read as it was written, whole.
  bool allOf8(const Pixel* row, int y, int x) const {
    return bits[std::size_t(y) * bytesPerRow + std::size_t(x >> 3)] == 0 &&
           allLanes(match(load4(row + x)) & match(load4(row + x + 4)));
  }
  // A narrow run down the rows meets a new line of bits a row, as it does of pixels.
  void prefetch(int y, int x) const { __builtin_prefetch(bits + std::size_t(y) * bytesPerRow + std::size_t(x >> 3), 1); }
  void claim(Pixel* row, int y, int x) const {
    bits[std::size_t(y) * bytesPerRow + std::size_t(x >> 3)] |= std::uint8_t(1u << (x & 7));
    row[x] = colour;
  }
  void claim8(Pixel* row, int y, int x) const {
    bits[std::size_t(y) * bytesPerRow + std::size_t(x >> 3)] = 0xFF;
    for (int i = 0; i < kBlock; ++i) row[x + i] = colour;
  }
};

template <class Rule>
class Scanner {
 public:
  Scanner(PixelBuffer& pixels, Rule rule, std::vector<PixelRect>& blocks, std::vector<FloodRegion::PendingRun>& pending)
      : pixels_(pixels), width_(pixels.width()), height_(pixels.height()), rule_(rule), blocks_(blocks),
        pending_(pending) {}

  void run(int x, int y) {
    if (!rule_.matches(pixels_.row(y), y, x)) return;
    Pixel* row = pixels_.writableRow(y);
    const int left = claimLeftwards(row, y, x);
    const int right = claimRightwards(row, y, x);
    // The first run has no parent: both neighbouring rows are searched in full.
    pending_.push_back({y, left, right, 1, left, left});
    while (!pending_.empty()) {
      const FloodRegion::PendingRun found = pending_.back();
      pending_.pop_back();
      follow(found);
    }
  }

 private:
  // Searches the rows next to a run: back towards its parent only where it reaches past the
  // parent, then ahead. The first run found ahead is followed at once rather than queued, so the
  // scan goes straight on while it can; while the runs keep the same ends, as in corridors,
  // solid areas and straight-sided shapes, their rows make one block.
  void follow(FloodRegion::PendingRun run) {
    PixelRect block{run.left, run.y, run.right, run.y + 1};
    FloodRegion::PendingRun next = run;  // what the search ahead finds
    for (;;) {
      search(run.y - run.direction, run.left, run.parentLeft, run, nullptr);
      search(run.y - run.direction, run.parentRight, run.right, run, nullptr);
      if (!search(run.y + run.direction, run.left, run.right, run, &next)) break;
      if (next.left != block.left || next.right != block.right) {
        blocks_.push_back(block);
        block = {next.left, next.y, next.right, next.y + 1};
        run = next;
        continue;
      }
      run = next;
      block = block.united({run.left, run.y, run.right, run.y + 1});
      if (run.right - run.left < kBlock) {
        run.y = followCorridor(run);
        block = block.united({run.left, run.y, run.right, run.y + 1});
      }
    }
    blocks_.push_back(block);
  }

  // Goes on down a narrow run that the rows ahead repeat exactly, as down a corridor; returns the
  // last row. Each row is tested before anything is marked, cheaper than claiming it as found.
  // The rows of a band lie one after another, so within a band the walk steps from the row it
  // last wrote, which is this buffer's own, instead of looking each row up.
  int followCorridor(const FloodRegion::PendingRun& run) {
    const int bandStartMask = ~(pixels_.bandRows() - 1);
    const std::ptrdiff_t step = std::ptrdiff_t(run.direction) * width_;
    Pixel* row = nullptr;  // row y, once the walk has written it
    int y = run.y;
    for (;;) {
      const int next = y + run.direction;
      if (next < 0 || next >= height_) return y;
      const bool sameBand = row && (next & bandStartMask) == (y & bandStartMask);
      const int ahead = next + kRowsAhead * run.direction;
      if (sameBand && ahead < height_ && (ahead & bandStartMask) == (y & bandStartMask)) {
        __builtin_prefetch(row + (kRowsAhead + 1) * step + run.left, 1);
        rule_.prefetch(ahead, run.left);
      } else {
        prefetchAhead(next, run.direction, run.left);
      }
      if (!holdsExactly(sameBand ? row + step : pixels_.row(next), next, run.left, run.right)) return y;
      row = sameBand ? row + step : pixels_.writableRow(next);
      const Rule rule = rule_;
      for (int x = run.left; x < run.right; ++x) rule.claim(row, next, x);
      y = next;
    }
  }

  // Claims every run of row y that touches [from, to), as a neighbour of `parent`, and queues it;
  // the first one goes to `first` instead, when asked for. Returns whether there was one.
  bool search(int y, int from, int to, const FloodRegion::PendingRun& parent, FloodRegion::PendingRun* first) {
    if (from >= to || y < 0 || y >= height_) return false;
    prefetchAhead(y, y - parent.y, from);
    const Pixel* in = pixels_.row(y);
    Pixel* row = nullptr;  // taken for writing at the first run found, which may copy its band
    bool found = false;
    for (int x = from; x < to;) {
      if (x + kBlock <= to && !rule_.anyOf8(in, y, x)) {
        x += kBlock;
        continue;
      }
      if (!rule_.matches(in, y, x)) {
        ++x;
        continue;
      }
      if (!row) in = row = pixels_.writableRow(y);
      // Only a run at the start of the range can reach further left: inside it, the pixel left
      // of x has just been tested.
      const int left = x == from ? claimLeftwards(row, y, x) : x;
      const int right = claimRightwards(row, y, x);
      const FloodRegion::PendingRun run{y, left, right, y - parent.y, parent.left, parent.right};
      if (first && !found) {
        *first = run;
      } else {
        pending_.push_back(run);
      }
      found = true;
      x = right + 1;
    }
    return found;
  }

  void prefetchAhead(int y, int direction, int x) const {
    const int ahead = y + kRowsAhead * direction;
    if (ahead >= 0 && ahead < height_) {
      __builtin_prefetch(pixels_.prefetchAddress(x, ahead), 1);
      rule_.prefetch(ahead, x);
    }
  }

  bool holdsExactly(const Pixel* row, int y, int left, int right) const {
    const Rule rule = rule_;
    if ((left > 0 && rule.matches(row, y, left - 1)) || (right < width_ && rule.matches(row, y, right))) return false;
    for (int x = left; x < right; ++x) {
      if (!rule.matches(row, y, x)) return false;
    }
    return true;
  }

  // Claims the matching pixels left of x; returns where they begin.
  int claimLeftwards(Pixel* row, int y, int x) const {
    const Rule rule = rule_;
    while (x > 0 && rule.matches(row, y, x - 1)) rule.claim(row, y, --x);
    return x;
  }

  // Claims the matching pixels from x on; returns where they end. Whole aligned blocks go at once;
  // they never straddle a cache line, so a narrow run never touches more lines than its own.
  int claimRightwards(Pixel* row, int y, int x) const {
    // Locals: stores to the pixels could otherwise alias the members, to be read again each time.
    const int width = width_;
    const Rule rule = rule_;
    const int aligned = std::min(width, (x | (kBlock - 1)) + 1);
    for (; x < aligned && rule.matches(row, y, x); ++x) rule.claim(row, y, x);
    if (x < aligned) return x;
    while (x + kBlock <= width && rule.allOf8(row, y, x)) {
      rule.claim8(row, y, x);
      x += kBlock;
    }
    for (; x < width && rule.matches(row, y, x); ++x) rule.claim(row, y, x);
    return x;
  }

  PixelBuffer& pixels_;
  const int width_;
  const int height_;
  const Rule rule_;
  std::vector<PixelRect>& blocks_;
  std::vector<FloodRegion::PendingRun>& pending_;
};

}  // namespace

const std::vector<PixelRect>& FloodRegion::find(PixelBuffer& pixels, int x, int y, Colour colour,
                                                FloodMode mode) {
  blocks_.clear();
  pending_.clear();
  if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) return blocks_;
  const Pixel target = pixelFromColour(colour);
  if (mode == FloodMode::Surface) {
    Scanner(pixels, InPlace<SameColour, ClearAlpha>{{target}, {}}, blocks_, pending_).run(x, y);
  } else {
    Scanner(pixels, InPlace<NotBorder, ClearAlpha>{{target}, {}}, blocks_, pending_).run(x, y);
  }
  return blocks_;
}

const std::vector<PixelRect>& FloodRegion::paint(PixelBuffer& pixels, int x, int y, Colour colour, FloodMode mode,
                                                 Pixel paint) {
  blocks_.clear();
  pending_.clear();
  if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) return blocks_;
  const Pixel target = pixelFromColour(colour);
  if (mode == FloodMode::Surface) {
    Scanner(pixels, InPlace<SameColour, PaintOver>{{target}, {paint}}, blocks_, pending_).run(x, y);
    return blocks_;
  }
  // A spare byte a row, for the claimed bits of eight pixels read from any column.
  const std::size_t bytesPerRow = std::size_t(pixels.width() + 7) / 8 + 1;
  const std::size_t bytes = bytesPerRow * std::size_t(pixels.height());
  if (claimedBits_.size() != bytes || claimedBitsRow_ != bytesPerRow) {
    claimedBits_.assign(bytes, 0);
    claimedBitsRow_ = bytesPerRow;
  }
  Scanner(pixels, PaintedBorderFill{{target}, paint, claimedBits_.data(), bytesPerRow}, blocks_, pending_).run(x, y);
  // Cleared where set, so that a small fill of a large picture costs its region and not the
  // picture: every pixel claimed lies in a block.
  for (const PixelRect& block : blocks_) {
    const std::size_t first = std::size_t(block.left >> 3);
    const std::size_t last = std::size_t((block.right - 1) >> 3);
    for (int row = block.top; row < block.bottom; ++row) {
      std::uint8_t* at = claimedBits_.data() + std::size_t(row) * bytesPerRow;
      // Mostly a corridor's byte: a call to memset would cost more than the store.
      if (first == last) {
        at[first] = 0;
      } else {
        std::fill(at + first, at + last + 1, std::uint8_t{0});
      }
    }
  }
  return blocks_;
}

}  // namespace velmora
