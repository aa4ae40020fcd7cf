#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/raster/pixel_buffer.h"

namespace velmora {
namespace {

// A picture this wide is held in bands of one row, so the band table's groups of 64 bands end
// every 64 rows, and a few hundred rows cross several of them.
constexpr int kWidth = 33000;
constexpr int kHeight = 200;

Pixel rowMark(int y) { return Pixel(0xFF000000u | unsigned(y)); }

std::shared_ptr<PixelBuffer> markedRows() {
  auto buffer = PixelBuffer::create(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) std::fill_n(buffer->writableRow(y), kWidth, rowMark(y));
  return buffer;
}

bool rowIsMarked(const PixelBuffer& buffer, int y, Pixel mark) {
  const Pixel* row = buffer.row(y);
  return row[0] == mark && row[kWidth / 2] == mark && row[kWidth - 1] == mark;
}

// Writes and whole-row replacements on either side of group edges, on buffers shared two and
// three ways: each buffer sees only its own writes, and rows nobody wrote stay shared.
TEST(PixelBufferSharing, WritesAcrossGroupEdgesStayWithTheBufferThatMadeThem) {
  ASSERT_EQ(PixelBuffer::create(kWidth, 1)->bandRows(), 1);
  const auto original = markedRows();
  const auto first = original->share();
  const std::vector<int> written = {0, 63, 64, 127, 128, 199};
  for (const int y : written) first->writableRow(y)[kWidth / 2] = rowMark(1000 + y);

  auto second = first->share();
  const auto [top, bottom] = second->replaceRows(60, 70);
  EXPECT_EQ(top, 60);
  EXPECT_EQ(bottom, 70);
  for (int y = top; y < bottom; ++y) std::fill_n(second->writableRow(y), kWidth, rowMark(2000 + y));
  EXPECT_TRUE(second->ownsRows(60, 70));
  EXPECT_FALSE(second->ownsRows(59, 70));
  EXPECT_FALSE(first->ownsRows(0, 1));

  for (int y = 0; y < kHeight; ++y) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(rowIsMarked(*original, y, rowMark(y)));
    const bool firstWrote = std::find(written.begin(), written.end(), y) != written.end();
    EXPECT_EQ(first->row(y)[kWidth / 2], firstWrote ? rowMark(1000 + y) : rowMark(y));
    if (y >= 60 && y < 70) {
      EXPECT_TRUE(rowIsMarked(*second, y, rowMark(2000 + y)));
    } else {
      EXPECT_EQ(second->row(y), first->row(y));
    }
    if (!firstWrote && (y < 60 || y >= 70)) {
      EXPECT_EQ(second->row(y), original->row(y));
    }
  }

  // A row copied for writing is written in place from then on.
  const Pixel* copied = first->row(64);
  first->writableRow(64)[1] = rowMark(3000);
  EXPECT_EQ(first->row(64), copied);
}

}  // namespace
}  // namespace velmora
