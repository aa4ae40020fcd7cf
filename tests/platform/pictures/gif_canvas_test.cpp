/*
 * Builds GIF heads byte by byte and checks the canvas size gifCanvasBound reads from them. Screen,
 * colour table, extensions and frame are joined with + in file order. One loop runs every case
 * that must give a bound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/pictures/gif_canvas.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes screen(int width, int height, std::uint8_t flags = 0) {
  // Sizes go low byte first: 11105 (0x2B61) becomes 0x61, 0x2B.
  return {'G', 'I', 'F', '8', '9', 'a', std::uint8_t(width), std::uint8_t(width >> 8), std::uint8_t(height),
          std::uint8_t(height >> 8), flags, 0, 0};
}

Bytes frame(int left, int top, int width, int height) {
  return {0x2C, std::uint8_t(left), std::uint8_t(left >> 8), std::uint8_t(top), std::uint8_t(top >> 8),
          std::uint8_t(width), std::uint8_t(width >> 8), std::uint8_t(height), std::uint8_t(height >> 8), 0};
}

// The first frame is found past the colour table and the extensions, and a side it reaches past
// the screen, or one the screen leaves at 0, counts as far as it reaches.
TEST(GifCanvasBound, CoversWhatTheScreenOrTheFirstFrameReaches) {
  // Flags 0x81 announce 2 << 1 = 4 colours of 3 bytes each.
  const Bytes fourColours(12, 0x7F);
  const Bytes graphicControl = {0x21, 0xF9, 4, 1, 0, 0, 0, 0};
  // Two sub-blocks, of 3 and 2 bytes, then the closing 0.
  const Bytes comment = {0x21, 0xFE, 3, 'a', 'b', 'c', 2, 'd', 'e', 0};
  // Offsets add to sizes: 10 + 300 = 310 passes a screen 100 wide. With no frame to read, a width
  // of 0 becomes the largest offset plus the largest width.
  const struct {
    const char* what;
    Bytes head;
    std::int64_t width, height;
  } cases[] = {
      {"frame inside the screen", screen(100, 80) + frame(10, 20, 30, 40), 100, 80},
      {"after a colour table and extensions", screen(100, 80, 0x81) + fourColours + graphicControl + comment +
                                                  frame(10, 20, 300, 30), 310, 80},
      {"a screen 0 high", screen(11105, 0) + frame(229, 768, 33576, 1792), 33805, 2560},
      {"the trailer before any frame", screen(100, 80) + Bytes{0x3B}, 100, 80},
      {"the head ending before the frame", screen(0, 80) + comment, 0xFFFF + 0xFFFF, 80},
  };
  for (const auto& c : cases) {
    const auto bound = gifCanvasBound(c.head);
    ASSERT_TRUE(bound) << c.what;
    EXPECT_EQ(bound->width, c.width) << c.what;
    EXPECT_EQ(bound->height, c.height) << c.what;
  }
  // The head ends after the width, so there is no height to read.
  EXPECT_FALSE(gifCanvasBound(Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0}));
}

}  // namespace
}  // namespace velmora
