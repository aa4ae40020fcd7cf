#include "platform/flood_region.h"

#include "platform/pixel_format.h"

namespace velmora {
namespace {

constexpr Pixel kRgbBits = 0x00FFFFFFu;

// Marked pixels have alpha 0, so they never match again: both tests fail on them.
struct SameColour {
  Pixel colour;
  bool operator()(Pixel p) const { return p == colour; }
};

struct NotBorder {
  Pixel border;
  bool operator()(Pixel p) const { return p != border && p >= kOpaque; }
};

template <class Match>
class Scanner {
 public:
  Scanner(PixelBuffer& pixels, Match match, std::vector<FloodSpan>& spans,
          std::vector<FloodRegion::PendingScan>& pending)
      : pixels_(pixels), width_(pixels.width()), height_(pixels.height()), match_(match),
        spans_(spans), pending_(pending) {}

  void run(int x, int y) {
    if (!match_(pixels_.row(y)[x])) return;
    const FloodSpan first = claim(y, x);
    // The first span has no parent: both neighbouring rows are searched in full.
    pending_.push_back({y, first.left, first.right, 1, first.left, first.left});
    while (!pending_.empty()) {
      const FloodRegion::PendingScan scan = pending_.back();
      pending_.pop_back();
      search(scan.y + scan.direction, scan.left, scan.right, scan);
      search(scan.y - scan.direction, scan.left, scan.parentLeft, scan);
      search(scan.y - scan.direction, scan.parentRight, scan.right, scan);
    }
  }

 private:
  // Claims the whole run of matching pixels through (x, y).
  FloodSpan claim(int y, int x) {
    Pixel* row = pixels_.row(y);
    int left = x;
    while (left > 0 && match_(row[left - 1])) --left;
    int right = x + 1;
    while (right < width_ && match_(row[right])) ++right;
    for (int i = left; i < right; ++i) row[i] &= kRgbBits;
    spans_.push_back({y, left, right});
    return spans_.back();
  }

  // Claims every run of row y that touches [from, to), as a neighbour of `parent`.
  void search(int y, int from, int to, const FloodRegion::PendingScan& parent) {
    if (y < 0 || y >= height_ || from >= to) return;
    const Pixel* row = pixels_.row(y);
    for (int x = from; x < to; ++x) {
      if (!match_(row[x])) continue;
      const FloodSpan found = claim(y, x);
      pending_.push_back({y, found.left, found.right, y - parent.y, parent.left, parent.right});
      x = found.right;
    }
  }

  PixelBuffer& pixels_;
  const int width_;
  const int height_;
  const Match match_;
  std::vector<FloodSpan>& spans_;
  std::vector<FloodRegion::PendingScan>& pending_;
};

}  // namespace

const std::vector<FloodSpan>& FloodRegion::find(PixelBuffer& pixels, int x, int y, Colour colour,
                                                FloodMode mode) {
  spans_.clear();
  pending_.clear();
  if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) return spans_;
  const Pixel target = pixelFromColour(colour);
  if (mode == FloodMode::Surface) {
    Scanner(pixels, SameColour{target}, spans_, pending_).run(x, y);
  } else {
    Scanner(pixels, NotBorder{target}, spans_, pending_).run(x, y);
  }
  return spans_;
}

}  // namespace velmora
