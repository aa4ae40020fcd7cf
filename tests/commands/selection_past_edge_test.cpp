// A select rectangle may run past the picture's right or bottom edge: the drag goes on outside
// the canvas. Copy takes the whole rectangle, white where it lies beyond the picture; the flips
// mirror the whole rectangle as if the picture went on in white, and keep only what lands on the
// picture; Invert Image changes the part on the picture.
#include <gtest/gtest.h>

#include "commands/clipboard_commands.h"
#include "commands/flip_invert.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "support/picture_rows.h"

namespace velmora {
namespace {

// Every pixel its own letter; the capital is its inverse, '.' is white.
const testing::ColourLegend& legend() {
  static const testing::ColourLegend kLegend = [] {
    testing::ColourLegend legend{{'.', kWhite}};
    for (char letter = 'a'; letter <= 't'; ++letter) {
      const int n = letter - 'a';
      const Colour colour = rgbColour(10 * n, 200 - 7 * n, 30 + 3 * n);
      legend[letter] = colour;
      legend[char(letter - 'a' + 'A')] = colour ^ 0xFFFFFF;
    }
    return legend;
  }();
  return kLegend;
}

// 5 x 4 pixels.
const testing::PixelRows kPicture = {
    "abcde",
    "fghij",
    "klmno",
    "pqrst",
};

struct Case {
  const char* name;
  float fromX, fromY, toX, toY;  // the drag's press and last point
  testing::PixelRows copied;     // the clipboard picture
  testing::PixelRows flippedHorizontally, flippedVertically, inverted;  // the whole picture after each
};

const Case kCases[] = {
    {"inside: columns 1 to 3, rows 1 and 2", 1, 1, 4, 3,
     {"ghi",
      "lmn"},
     {"abcde",
      "fihgj",
      "knmlo",
      "pqrst"},
     {"abcde",
      "flmnj",
      "kghio",
      "pqrst"},
     {"abcde",
      "fGHIj",
      "kLMNo",
      "pqrst"}},
    // Columns 2 to 6: its middle column, 4, is the picture's last. Columns 2 and 3 take the white
    // of columns 6 and 5; what they held would go to columns 6 and 5, beyond the edge, and is lost.
    {"past the right edge: columns 2 to 6, rows 1 and 2", 2, 1, 7, 3,
     {"hij..",
      "mno.."},
     {"abcde",
      "fg..j",
      "kl..o",
      "pqrst"},
     {"abcde",
      "fgmno",
      "klhij",
      "pqrst"},
     {"abcde",
      "fgHIJ",
      "klMNO",
      "pqrst"}},
    // Rows 2 to 5: rows 2 and 3 take the white of rows 5 and 4 in a vertical flip.
    {"past the bottom edge: columns 1 to 3, rows 2 to 5", 1, 2, 4, 6,
     {"lmn",
      "qrs",
      "...",
      "..."},
     {"abcde",
      "fghij",
      "knmlo",
      "psrqt"},
     {"abcde",
      "fghij",
      "k...o",
      "p...t"},
     {"abcde",
      "fghij",
      "kLMNo",
      "pQRSt"}},
    // Columns 3 to 6 and rows 2 to 4, dragged from the bottom-right corner: row 3 is the middle
    // row and stays in a vertical flip.
    {"past both edges: columns 3 to 6, rows 2 to 4", 7, 5, 3, 2,
     {"no..",
      "st..",
      "...."},
     {"abcde",
      "fghij",
      "klm..",
      "pqr.."},
     {"abcde",
      "fghij",
      "klm..",
      "pqrst"},
     {"abcde",
      "fghij",
      "klmNO",
      "pqrST"}},
};

// The picture open with the selection dragged, as the select tool leaves it.
struct SelectedFixture : testing::MainFixture {
  explicit SelectedFixture(const Case& c) {
    const Picture picture = testing::pictureFromRows(kPicture, legend());
    testing::openOnCanvas(context, picture);
    session.selectionBase = picture;
    session.selectionActive = true;
    session.anchorX = c.fromX;
    session.anchorY = c.fromY;
    session.lastX = c.toX;
    session.lastY = c.toY;
  }
  testing::PixelRows mirrorRows() const { return testing::rowsOf(surfaces.mirror.pixels(), legend()); }
};

TEST(SelectionPastTheEdge, CopyTakesTheWholeRectangleWhiteBeyondThePicture) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    SelectedFixture f(c);
    copySelection(f.context);
    ASSERT_TRUE(f.scripted.clipboard.hasBitmap());
    const Picture copied = f.scripted.clipboard.picture().picture;
    EXPECT_EQ(testing::rowsOf(*copied.pixels(), legend()), c.copied);
    EXPECT_EQ(f.mirrorRows(), kPicture);
  }
}

TEST(SelectionPastTheEdge, FlipsAndInvertUseTheSameRectangle) {
  const struct {
    const char* name;
    void (*run)(MainContext&);
    testing::PixelRows Case::*expected;
  } commands[] = {
      {"flip horizontal", flipHorizontal, &Case::flippedHorizontally},
      {"flip vertical", flipVertical, &Case::flippedVertically},
      {"invert", invertImage, &Case::inverted},
  };
  for (const Case& c : kCases) {
    for (const auto& command : commands) {
      SCOPED_TRACE(std::string(c.name) + ", " + command.name);
      SelectedFixture f(c);
      command.run(f.context);
      EXPECT_EQ(f.mirrorRows(), c.*command.expected);
    }
  }
}

}  // namespace
}  // namespace velmora
