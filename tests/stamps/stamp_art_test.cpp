/*
 * Holds the built-in stamp drawings and their palette to the rules the rest of the stamp code
 * builds on. A drawing is text with one palette letter per pixel, so the image test cuts it into
 * rows with rowsOf, compares those cells with what stampArtLetter reads from the same text, and
 * looks up the colour of the letters that are not transparent. While it walks the pixels it
 * gathers the drawing's bounds, from which it judges size and centring. The palette test pins the
 * colour values themselves.
 */
#include "stamps/stamp_art.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Splits art text at its newlines; the layout is a leading newline, then each row ended by one.
std::vector<std::string> rowsOf(std::string_view text) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    rows.emplace_back(text.substr(start, end - start));
  }
  // What follows the last newline is kept even when empty, so "\nab\ncd\n" gives "", "ab", "cd"
  // and "": two more strings than there are rows.
  rows.emplace_back(text.substr(start));
  return rows;
}

TEST(StampArt, LibraryHoldsFiftyOneNamedStampsWithUniqueNames) {
  const auto library = stampLibraryArt();
  ASSERT_EQ(library.size(), 51u);
  std::set<std::string> names;
  for (const StampArt& stamp : library) {
    // Must stop the test here, because the next line builds a std::string from the pointer.
    ASSERT_NE(stamp.name, nullptr);
    EXPECT_FALSE(std::string(stamp.name).empty());
    EXPECT_TRUE(names.insert(stamp.name).second) << "the name " << stamp.name << " is used twice";
  }
}

TEST(StampArt, EveryImageIsASquareOfPaletteLettersWithAPictureOnATransparentGround) {
  for (const StampArt& stamp : stampLibraryArt()) {
    for (const auto& [text, size] : {std::pair{stamp.rows32, 32}, std::pair{stamp.rows16, 16}}) {
      SCOPED_TRACE(std::string(stamp.name) + " at " + std::to_string(size));
      ASSERT_NE(text, nullptr);
      const auto rows = rowsOf(text);
      // The rows sit between the newline that opens the text and the one that closes it.
      ASSERT_EQ(rows.size(), static_cast<std::size_t>(size) + 2);
      EXPECT_EQ(rows.front(), "");
      EXPECT_EQ(rows.back(), "");
      std::set<std::uint32_t> colours;
      int transparent = 0;
      int opaque = 0;
      // The bounds start inside out, so the first opaque pixel sets all four of them.
      int left = size, right = -1, top = size, bottom = -1;
      for (int y = 0; y < size; ++y) {
        // Row 0 of the picture is the second string, after the empty one from the opening newline.
        const std::string& row = rows[y + 1];
        ASSERT_EQ(row.size(), static_cast<std::size_t>(size)) << "row " << y;
        for (int x = 0; x < size; ++x) {
          const char letter = row[x];
          ASSERT_EQ(stampArtLetter(text, size, x, y), letter) << "at " << x << ", " << y;
          if (letter == kStampTransparent) {
            ++transparent;
            continue;
          }
          const auto colour = stampPaletteColour(letter);
          ASSERT_TRUE(colour.has_value()) << "'" << letter << "' at " << x << ", " << y;
          colours.insert(*colour);
          ++opaque;
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
      }
      EXPECT_GT(transparent, 0);
      EXPECT_GT(opaque, 0);
      EXPECT_LE(colours.size(), 16u);
      // A stamp fills most of its square and sits in the middle of it, so stamps line up when
      // shown side by side.
      EXPECT_GE(std::max(right - left, bottom - top) + 1, size * 13 / 16);
      // This is the left margin less the right one: columns 3 to 30 of 32 give 3 + 30 + 1 - 32 =
      // 2, margins of 3 and 1, which just passes.
      EXPECT_LE(std::abs(left + right + 1 - size), 2) << "columns " << left << " to " << right;
      EXPECT_LE(std::abs(top + bottom + 1 - size), 2) << "rows " << top << " to " << bottom;
    }
  }
}

TEST(StampArt, PaletteIsTheClassicSixteenColoursWithRedInTheLowByte) {
  const struct {
    char letter;
    std::uint32_t colour;
  } expected[] = {{'k', 0x000000}, {'r', 0x000080}, {'g', 0x008000}, {'y', 0x008080}, {'b', 0x800000},
                  {'m', 0x800080}, {'c', 0x808000}, {'s', 0xC0C0C0}, {'d', 0x808080}, {'R', 0x0000FF},
                  {'G', 0x00FF00}, {'Y', 0x00FFFF}, {'B', 0xFF0000}, {'M', 0xFF00FF}, {'C', 0xFFFF00},
                  {'w', 0xFFFFFF}};
  // With the sizes equal, an extra palette entry cannot slip past the loop below.
  ASSERT_EQ(stampPalette().size(), std::size(expected));
  for (const auto& entry : expected) {
    SCOPED_TRACE(entry.letter);
    EXPECT_EQ(stampPaletteColour(entry.letter), entry.colour);
  }
  // Lookup is by exact case: 'k' is a colour and 'K' is not. The transparent letter has no colour
  // either, which is why the image test sorts it out before asking for one.
  for (const char outside : {kStampTransparent, 'x', 'K', ' ', '\n', '\0'}) {
    EXPECT_EQ(stampPaletteColour(outside), std::nullopt) << "'" << outside << "'";
  }
}

}  // namespace
}  // namespace velmora
