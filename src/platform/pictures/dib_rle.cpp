#include "platform/pictures/dib_rle.h"

#include <algorithm>

namespace velmora {
namespace {

// Where the next decoded pixel goes, counted from the bottom row as the codes count.
class RlePen {
 public:
  explicit RlePen(PixelBuffer& pixels) : pixels_(pixels) {}

  bool pastLastRow() const { return y_ >= pixels_.height(); }
  void endLine() {
    x_ = 0;
    ++y_;
  }
  void move(int dx, int dy) {
    x_ = std::min(x_ + dx, pixels_.width());
    y_ += dy;
  }
  // Puts `count` pixels whose colours `colourAt(i)` gives, dropping those past the right edge.
  template <typename ColourAt>
  void put(int count, ColourAt colourAt) {
    if (pastLastRow()) return;
    Pixel* row = pixels_.writableRow(pixels_.height() - 1 - y_);
    const int shown = std::min(count, pixels_.width() - x_);
    for (int i = 0; i < shown; ++i) row[x_ + i] = colourAt(i);
    x_ += shown;
  }

 private:
  PixelBuffer& pixels_;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace

bool decodeRle(std::span<const std::uint8_t> data, int bitsPerPixel, const std::array<Pixel, 256>& palette,
               PixelBuffer& pixels) {
  const bool fourBit = bitsPerPixel == 4;
  RlePen pen(pixels);
  std::size_t at = 0;
  // Every step eats at least two bytes, so damaged data ends the loop as surely as good data.
  while (at + 2 <= data.size() && !pen.pastLastRow()) {
    const int first = data[at];
    const int second = data[at + 1];
    at += 2;
    if (first > 0) {
      if (fourBit) {
        const Pixel even = palette[second >> 4];
        const Pixel odd = palette[second & 0x0F];
        pen.put(first, [&](int i) { return i % 2 == 0 ? even : odd; });
      } else {
        pen.put(first, [&](int) { return palette[second]; });
      }
      continue;
    }
    switch (second) {
      case 0: pen.endLine(); break;
      case 1: return true;  // end of bitmap
      case 2:
        if (at + 2 > data.size()) return false;
        pen.move(data[at], data[at + 1]);
        at += 2;
        break;
      default: {
        // A literal run of `second` pixels, padded to a whole number of 16-bit words.
        const std::size_t stored = fourBit ? (std::size_t(second) + 1) / 2 : std::size_t(second);
        const std::size_t available = std::min(stored, data.size() - at);
        const std::uint8_t* literal = data.data() + at;
        const int count = fourBit ? std::min<int>(second, int(available * 2)) : int(available);
        if (fourBit) {
          pen.put(count, [&](int i) { return palette[i % 2 == 0 ? literal[i / 2] >> 4 : literal[i / 2] & 0x0F]; });
        } else {
          pen.put(count, [&](int i) { return palette[literal[i]]; });
        }
        at += stored + (stored & 1);
        break;
      }
    }
  }
  return pen.pastLastRow();
}

}  // namespace velmora
