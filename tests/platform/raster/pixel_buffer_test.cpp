#include <algorithm>
#include <array>
#include <memory>
#include <random>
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

// A random run of sharing, part and whole-row writes, reads and row replacements over four
// buffers of a picture wide enough to be copied in parts (bands of 8 rows, parts of 128 columns
// and a last one of 4, two groups of bands), each checked against a plain copy of what it
// should hold. Reads of parts come between writes, so bands are seen half brought in.
TEST(PixelBufferSharing, BandsCopiedInPartsHoldWhatEachBufferWrote) {
  constexpr int width = 4100;
  constexpr int height = 600;
  struct Held {
    std::shared_ptr<PixelBuffer> buffer;
    std::vector<Pixel> expected;
  };
  std::array<Held, 4> held;
  held[0] = {PixelBuffer::create(width, height), std::vector<Pixel>(std::size_t(width) * height)};
  for (int y = 0; y < height; ++y) {
    Pixel* row = held[0].buffer->writableRow(y);
    for (int x = 0; x < width; ++x) row[x] = held[0].expected[std::size_t(y) * width + x] = Pixel(y * width + x);
  }
  ASSERT_TRUE(held[0].buffer->copiesBandsInParts());
  ASSERT_EQ(held[0].buffer->bandRows(), 8);

  std::mt19937 random(20261214);
  auto pick = [&](int below) { return int(random() % unsigned(below)); };
  auto live = [&] {
    for (;;) {
      Held& h = held[std::size_t(pick(4))];
      if (h.buffer) return std::ref(h);
    }
  };
  auto span = [&](int& left, int& right) {
    left = pick(width);
    right = std::min(width, left + 1 + pick(pick(4) == 0 ? width : 300));
  };
  Pixel next = 0xFF000000u;
  for (int step = 0; step < 4000; ++step) {
    SCOPED_TRACE(step);
    Held& h = live();
    const int y = pick(height);
    int left = 0, right = 0;
    span(left, right);
    const std::size_t at = std::size_t(y) * width;
    switch (pick(7)) {
      case 0: {
        Held& to = held[std::size_t(pick(4))];
        if (&to != &h) to = {h.buffer->share(), h.expected};
        break;
      }
      case 1: {
        Pixel* row = h.buffer->writableRowPart(y, left, right);
        for (int x = left; x < right; ++x) row[x] = h.expected[at + x] = ++next;
        break;
      }
      case 2:
        h.buffer->writableRow(y)[left] = h.expected[at + left] = ++next;
        break;
      case 3: {
        const Pixel* row = h.buffer->rowPart(y, left, right);
        ASSERT_TRUE(std::equal(row + left, row + right, h.expected.begin() + std::ptrdiff_t(at + left)));
        break;
      }
      case 4: {
        const Pixel* row = h.buffer->row(y);
        ASSERT_TRUE(std::equal(row, row + width, h.expected.begin() + std::ptrdiff_t(at)));
        break;
      }
      case 5: {
        const auto [top, bottom] = h.buffer->replaceRows(y, y + 1 + pick(20));
        for (int r = top; r < bottom; ++r) {
          Pixel* row = h.buffer->writableRow(r);
          for (int x = 0; x < width; ++x) row[x] = h.expected[std::size_t(r) * width + x] = ++next;
        }
        break;
      }
      default:
        if (std::count_if(held.begin(), held.end(), [](const Held& other) { return bool(other.buffer); }) > 1) h = {};
        break;
    }
  }
  for (const Held& h : held) {
    if (!h.buffer) continue;
    for (int y = 0; y < height; ++y) {
      const Pixel* row = h.buffer->row(y);
      ASSERT_TRUE(std::equal(row, row + width, h.expected.begin() + std::ptrdiff_t(y) * width)) << y;
    }
  }
}

}  // namespace
}  // namespace velmora
