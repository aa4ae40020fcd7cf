/*
 * Draws with the freehand, line and multi-line tools through the real click, press, move and
 * release calls, and compares small areas of canvas and mirror with letter pictures. The LineTools
 * fixture opens a 12 by 10 picture and gives its helpers one shared MainFixture. A test chooses a
 * tool, drags, looks at the surfaces if the band matters, then releases; after the release both
 * surfaces must agree. The last test moves the fixed point instead and expects no pixel to change.
 */
#include <gtest/gtest.h>

#include "commands/select_point.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

using testing::pixelArt;
using Art = std::vector<std::string>;

constexpr Colour kPen = 0x00AA00;
// Its inverse is 0x3F7FBF, which is neither the pen nor the background, so a leftover band cannot
// pass for either.
constexpr Colour kBackground = 0xC08040;
const testing::Legend kLegend = {{'.', kBackground}, {'#', kPen}};
// Right and bottom are exclusive: 12 columns and 10 rows, the size of the picture the fixture
// opens.
constexpr PixelRect kArea{0, 0, 12, 10};

// A small canvas of a colour that is neither the pen's nor its inverse, the pen black-free.
class LineTools : public ::testing::Test {
 protected:
  LineTools() {
    testing::openOnCanvas(f.context, testing::plainPicture(kArea.right, kArea.bottom, kBackground));
    f.state.leftColor = kPen;
  }

  void choose(int button) { toolBarClick(f.context, button); }
  // The first point is the press and the others are moves with the button held. The list must not
  // be empty, because its first element is read unchecked. The release is left to the test, so
  // that the band can be examined first.
  void drag(std::initializer_list<std::pair<double, double>> points) {
    auto point = points.begin();
    canvasPress(f.context, {1, 0, point->first, point->second});
    for (++point; point != points.end(); ++point) canvasMove(f.context, {1, 0, point->first, point->second});
  }
  void release(double x, double y) { canvasRelease(f.context, {1, 0, x, y}); }
  Art canvasArt() const { return pixelArt(f.surfaces.canvas, kArea, kLegend); }
  Art mirrorArt() const { return pixelArt(f.surfaces.mirror, kArea, kLegend); }

  testing::MainFixture f;
};

TEST_F(LineTools, FreehandDrawsStraightSegmentsBetweenTheReportedPositions) {
  choose(1);
  // The segments share their end points: row 2 is drawn from column 2 to 8, column 8 down to row
  // 6, then row 6 back to column 3.
  drag({{2, 2}, {8, 2}, {8, 6}, {3, 6}});
  release(3, 6);
  const Art expected = {
      "............",  //
      "............",  //
      "..#######...",  //
      "........#...",  //
      "........#...",  //
      "........#...",  //
      "...######...",  //
      "............",  //
      "............",  //
      "............",  //
  };
  EXPECT_EQ(canvasArt(), expected);
  EXPECT_EQ(mirrorArt(), expected);
}

TEST_F(LineTools, FreehandClickWithoutMovingDrawsNothing) {
  choose(1);
  drag({{4, 4}});
  release(4, 4);
  EXPECT_EQ(canvasArt(), Art(kArea.bottom, std::string(kArea.right, '.')));
  EXPECT_EQ(mirrorArt(), canvasArt());
}

TEST_F(LineTools, LineRubberBandInvertsTheCanvasAloneAndTheReleaseLeavesOnlyTheLastLine) {
  choose(2);
  // Four positions give three bands in turn, and each must be gone before the next is judged. The
  // last runs from (1, 1) to (7, 3) and passes through (4, 2), the point read below.
  drag({{1, 1}, {10, 8}, {3, 9}, {7, 3}});
  // The band is the inverse of the background and the mirror is untouched.
  EXPECT_EQ(f.surfaces.canvas.readPoint(4, 2), kBackground ^ 0xFFFFFF);
  EXPECT_EQ(mirrorArt(), Art(kArea.bottom, std::string(kArea.right, '.')));

  // The line ends at the last move, not where the button comes up.
  release(11, 0);
  const Art expected = {
      "............",  //
      ".##.........",  //
      "...###......",  //
      "......##....",  //
      "............",  //
      "............",  //
      "............",  //
      "............",  //
      "............",  //
      "............",  //
  };
  EXPECT_EQ(canvasArt(), expected);
  EXPECT_EQ(mirrorArt(), expected);
}

TEST_F(LineTools, LineClickWithoutMovingLeavesTheZeroLengthLineOnBothSurfaces) {
  choose(2);
  drag({{5, 5}});
  release(5, 5);
  EXPECT_EQ(canvasArt(), mirrorArt());
  // Checks the pen colour as well, since two blank surfaces would also be equal.
  EXPECT_EQ(f.surfaces.mirror.readPoint(5, 5), kPen);
}

TEST_F(LineTools, MultiLineDrawsAFanFromTheFixedPointNotFromThePress) {
  // The lines all start at (2, 8) and end at the three moves, (8, 8), (2, 2) and (6, 4). The press
  // at (11, 0) must leave nothing in the top right corner.
  f.state.pointX = 2;
  f.state.pointY = 8;
  choose(8);
  drag({{11, 0}, {8, 8}, {2, 2}, {6, 4}});
  release(6, 4);
  const Art expected = {
      "............",  //
      "............",  //
      "..#.........",  //
      "..#.........",  //
      "..#...#.....",  //
      "..#..#......",  //
      "..#.#.......",  //
      "..##........",  //
      "..#######...",  //
      "............",  //
  };
  EXPECT_EQ(canvasArt(), expected);
  EXPECT_EQ(mirrorArt(), expected);
}

TEST_F(LineTools, SelectPointMovesThePointAndTheMarkerAndChangesNoPixel) {
  // Chosen first so that button 10 is down when selectPoint runs, which shows that it is not
  // raised.
  toolBarClick(f.context, 10);
  f.state.pointX = 1;
  f.state.pointY = 2;
  selectPoint(f.context);
  EXPECT_EQ(f.state.currentTool, ToolCode::PickPoint);
  EXPECT_EQ(f.state.pointPicking, 1);
  EXPECT_TRUE(f.controls.markerVisible);
  EXPECT_EQ(f.controls.markerX, 1.0f);
  EXPECT_EQ(f.controls.markerY, 2.0f);
  // Nine buttons come up; select and stamp keep their look.
  for (int button = 1; button <= kToolButtonCount; ++button)
    EXPECT_EQ(f.controls.toolButtonDown[button - 1], button == 10) << button;

  // The press at (7.5, 4) sets the point; the move and release at (9, 9) must not carry it along.
  drag({{7.5, 4}, {9, 9}});
  release(9, 9);
  EXPECT_EQ(float(f.state.pointX), 7.5f);
  EXPECT_EQ(float(f.state.pointY), 4.0f);
  EXPECT_EQ(f.controls.markerX, 7.5f);
  EXPECT_EQ(f.controls.markerY, 4.0f);
  EXPECT_EQ(canvasArt(), Art(kArea.bottom, std::string(kArea.right, '.')));
  EXPECT_EQ(mirrorArt(), canvasArt());

  // The next tool-bar click ends the picking; the point stays.
  choose(1);
  EXPECT_EQ(f.state.pointPicking, 0);
  EXPECT_FALSE(f.controls.markerVisible);
  EXPECT_EQ(float(f.state.pointX), 7.5f);
}

}  // namespace
}  // namespace velmora
