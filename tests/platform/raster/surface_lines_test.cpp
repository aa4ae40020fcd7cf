/*
 * Checks how points and lines turn into pixels: rounding of coordinates, the path of thin lines,
 * the shape of wide pens, dotting and clipping. Each test draws on a fresh white surface with the
 * default black pen and compares letters, pixel counts or the returned rectangle of changed
 * pixels. A wide pen covers the pixel centres within half its width of the line, and most of the
 * expected pictures follow from that distance.
 */
#include <gtest/gtest.h>

#include "platform/raster/drawing_surface.h"
#include "surface_art.h"

namespace velmora {
namespace {

using test::art;
using test::artOf;

TEST(SurfaceRounding, CoordinatesRoundToTheNearestPixelHalvesToEven) {
  struct Case {
    double x, y;
    int pixelX, pixelY;
  };
  // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4, and -0.5 becomes 0, which is
  // still on the surface.
  const Case cases[] = {{2.5, 1.5, 2, 2}, {3.5, 0.5, 4, 0}, {0.49, 2.51, 0, 3}, {-0.5, 4.5, 0, 4}, {5.5, 3.49, 6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    DrawingSurface surface(8, 6);
    const PixelRect changed = surface.setPoint(c.x, c.y);
    EXPECT_EQ(changed, (PixelRect{c.pixelX, c.pixelY, c.pixelX + 1, c.pixelY + 1}));
    EXPECT_EQ(surface.pixels().row(c.pixelY)[c.pixelX], pixelFromColour(kBlack));
  }
}

TEST(SurfaceLines, ThinLineIsBresenhamWithBothEndPoints) {
  DrawingSurface surface(12, 8);
  // Nine columns are crossed in four row steps, so each of the five rows gets two pixels. The end
  // point (10, 5) is included, which makes the exclusive corner (11, 6).
  EXPECT_EQ(surface.line(1, 1, 10, 5), (PixelRect{1, 1, 11, 6}));
  // It crosses the first line at (10, 5), so that pixel belongs to both.
  surface.line(11, 7, 9, 1);  // steep, drawn backwards
  EXPECT_EQ(artOf(surface), art({
                                "............",
                                ".##......#..",
                                "...##....#..",
                                ".....##...#.",
                                ".......##.#.",
                                ".........##.",
                                "...........#",
                                "...........#",
                            }));
}

TEST(SurfaceLines, WideLineCoversCentresWithinHalfTheWidthWithRoundEnds) {
  DrawingSurface surface(14, 9);
  surface.setPenWidth(5);
  // Half the width is 2.5. Two rows from the line a round end reaches 1 pixel further out, since 1
  // + 4 is within 6.25 but 4 + 4 is not; one row away it reaches 2.
  surface.line(4, 4, 9, 4);
  EXPECT_EQ(artOf(surface), art({
                                "..............",
                                "..............",
                                "...########...",
                                "..##########..",
                                "..##########..",
                                "..##########..",
                                "...########...",
                                "..............",
                                "..............",
                            }));
}

TEST(SurfaceLines, PointAndZeroLengthLineAreADiscAtWidthAboveOne) {
  const std::string disc = art({
      ".......",
      "..###..",
      ".#####.",
      ".#####.",
      ".#####.",
      "..###..",
      ".......",
  });
  DrawingSurface point(7, 7);
  point.setPenWidth(5);
  point.setPoint(3, 3);
  EXPECT_EQ(artOf(point), disc);
  DrawingSurface dot(7, 7);
  dot.setPenWidth(5);
  // Both ends round to (3, 3), so this must give the same disc as the point.
  dot.line(3.2, 2.8, 3.2, 2.8);
  EXPECT_EQ(artOf(dot), disc);

  DrawingSurface thin(3, 3);
  thin.line(1, 1, 1, 1);
  EXPECT_EQ(artOf(thin), art({"...", ".#.", "..."}));
}

// A centre exactly half the width away counts on the top and left edge only: an even pen keeps
// the top row and left column of that edge and drops the bottom row and right column.
TEST(SurfaceLines, EvenWidthCountsTheEdgeOnTheTopAndLeftOnly) {
  DrawingSurface line(10, 6);
  line.setPenWidth(4);
  // Half the width is 2, so rows 1 and 5 are both exactly on the edge. Row 1 is kept and row 5
  // dropped, which leaves four rows; likewise column 0 is kept and column 9 dropped.
  line.line(2, 3, 7, 3);
  EXPECT_EQ(artOf(line), art({
                             "..........",
                             "..######..",
                             ".########.",
                             "#########.",
                             ".########.",
                             "..........",
                         }));

  DrawingSurface two(3, 3);
  two.setPenWidth(2);
  two.setPoint(1, 1);
  EXPECT_EQ(artOf(two), art({".#.", "##.", "..."}));

  DrawingSurface four(5, 5);
  four.setPenWidth(4);
  four.setPoint(2, 2);
  EXPECT_EQ(artOf(four), art({"..#..", ".###.", "####.", ".###.", "....."}));
}

int blackInColumn(const DrawingSurface& surface, int x) {
  int count = 0;
  // The comparison yields 0 or 1, so the sum counts the black pixels.
  for (int y = 0; y < surface.height(); ++y) count += surface.readPoint(x, y) == kBlack;
  return count;
}

int blackInRow(const DrawingSurface& surface, int y) {
  int count = 0;
  for (int x = 0; x < surface.width(); ++x) count += surface.readPoint(x, y) == kBlack;
  return count;
}

TEST(SurfaceLines, EveryWidthIsExactlyThatManyPixelsAcross) {
  for (const int width : {2, 3, 4, 5, 6, 7, 8, 30}) {
    SCOPED_TRACE(width);
    DrawingSurface horizontal(80, 80);
    horizontal.setPenWidth(width);
    horizontal.line(20, 40, 60, 40);
    // Column 40 is 20 pixels from either end, beyond the 15 that the round end of the widest pen
    // reaches, so only the straight part is counted.
    EXPECT_EQ(blackInColumn(horizontal, 40), width);

    DrawingSurface vertical(80, 80);
    vertical.setPenWidth(width);
    vertical.line(40, 60, 40, 20);
    EXPECT_EQ(blackInRow(vertical, 40), width);

    DrawingSurface dot(80, 80);
    dot.setPenWidth(width);
    const PixelRect changed = dot.setPoint(40, 40);
    EXPECT_EQ(changed.width(), width);
    EXPECT_EQ(changed.height(), width);
    EXPECT_EQ(blackInColumn(dot, 40), width);
    EXPECT_EQ(blackInRow(dot, 40), width);

    // Drawn back from the other end, a line whose edge runs through pixel centres covers the same
    // pixels, so inverting it both ways leaves nothing.
    DrawingSurface diagonal(80, 80);
    diagonal.setPenWidth(width);
    diagonal.setDrawMode(DrawMode::Invert);
    // The line runs 30 across and 40 down, a 3-4-5 slope, so with even widths some centres lie
    // exactly on its edge. At width 4, a centre 1 right of and 2 above a point on the line is (4 +
    // 6) / 5 = 2 away. If the choice of edge depended on the drawing direction, such pixels would
    // be inverted once and stay changed.
    diagonal.line(10, 10, 40, 50);
    diagonal.line(40, 50, 10, 10);
    EXPECT_EQ(artOf(diagonal), artOf(DrawingSurface(80, 80)));
  }
}

TEST(SurfaceLines, DottedPaintsEveryOtherPixelFromTheStartEvenWhenClipped) {
  DrawingSurface surface(12, 2);
  surface.setLineStyle(LineStyle::Dotted);
  surface.line(1, 0, 10, 0);
  // Counting from -3 paints -3, -1, 1, 3 and 5. A count restarted at the clipped edge would paint
  // 0, 2, 4 and 6 instead.
  surface.line(-3, 1, 6, 1);  // starts off the surface at an odd distance from x = 0
  EXPECT_EQ(artOf(surface), art({
                                ".#.#.#.#.#..",
                                ".#.#.#......",
                            }));

  DrawingSurface wide(12, 3);
  wide.setLineStyle(LineStyle::Dotted);
  wide.setPenWidth(2);  // wider pens draw solid
  wide.line(0, 1, 11, 1);
  EXPECT_EQ(artOf(wide), art({"############", "############", "............"}));
}

TEST(SurfaceLines, LineFromFarOffIsClippedToTheSurface) {
  DrawingSurface surface(10, 4);
  // The ends are two billion pixels apart, yet the result names only the ten pixels on the
  // surface.
  EXPECT_EQ(surface.line(-1e9, 2, 1e9, 2), (PixelRect{0, 2, 10, 3}));
  // A line wholly outside reports an empty rectangle and leaves no mark in the picture below.
  EXPECT_EQ(surface.line(-50, -50, -10, -10), PixelRect{});
  EXPECT_EQ(artOf(surface), art({"..........", "..........", "##########", ".........."}));
}

}  // namespace
}  // namespace velmora
