/*
 * Draws circles and boxes by dragging and checks that the bands vanish and that the finished shape
 * is the same on canvas and mirror. The ShapeTools fixture opens a 40 by 30 picture of one colour
 * and gives both surfaces the same solid fill. Its helpers split a gesture into drag and release,
 * so a test can look at the inverted band on the canvas while the mirror must still be untouched.
 * Box corners depend on curveX and curveY, which the tests set in the shared state.
 */
#include <gtest/gtest.h>

#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

using Art = std::vector<std::string>;

// The inverse, 0x3F7FBF, differs from both pens and from the fill, so a band cannot be taken for a
// finished shape.
constexpr Colour kBackground = 0xC08040;
constexpr Colour kPen = 0x00AA00;
constexpr Colour kRightPen = 0x2020F0;
constexpr Colour kFill = 0x5000A0;
constexpr int kCircleButton = 3;
constexpr int kBoxButton = 6;

class ShapeTools : public ::testing::Test {
 protected:
  ShapeTools() {
    testing::openOnCanvas(f.context, testing::plainPicture(40, 30, kBackground));
    f.state.leftColor = kPen;
    f.state.rightColor = kRightPen;
    for (DrawingSurface* surface : {&f.surfaces.canvas, &f.surfaces.mirror}) {
      surface->setFillColour(kFill);
      surface->setFillStyle(FillStyle::Solid);
    }
  }

  void setFillStyle(FillStyle style) {
    f.surfaces.canvas.setFillStyle(style);
    f.surfaces.mirror.setFillStyle(style);
  }
  // Presses at the first point and moves through the rest with the same button, without releasing.
  // The list must hold at least the press.
  void drag(int button, std::initializer_list<std::pair<double, double>> points) {
    auto point = points.begin();
    canvasPress(f.context, {button, 0, point->first, point->second});
    for (++point; point != points.end(); ++point) canvasMove(f.context, {button, 0, point->first, point->second});
  }
  // The position (0, 0) is deliberately unrelated to the drag: the shape ends at the last move,
  // and using the release position would stretch it to the corner and fail the tests.
  void release(int button) { canvasRelease(f.context, {button, 0, 0, 0}); }
  bool mirrorUntouched() const { return testing::samePixels(f.surfaces.mirror.image(), background_); }
  // True when no pixel of the mirror outside the rectangle changed.
  bool changedOnlyInside(const PixelRect& rect) const {
    // Reads the whole mirror pixel by pixel; right and bottom of the rectangle are exclusive, so
    // column 20 counts as outside when right is 20.
    for (int y = 0; y < f.surfaces.mirror.height(); ++y) {
      for (int x = 0; x < f.surfaces.mirror.width(); ++x) {
        const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
        if (!inside && f.surfaces.mirror.readPoint(x, y) != kBackground) return false;
      }
    }
    return true;
  }

  testing::MainFixture f;
  Picture background_ = testing::plainPicture(40, 30, kBackground);
};

TEST_F(ShapeTools, RubberBandsLeaveNoTraceWhateverTheFillAndDirection) {
  for (const int button : {kCircleButton, kBoxButton}) {
    for (const FillStyle style : {FillStyle::Solid, FillStyle::Transparent, FillStyle::Cross}) {
      SCOPED_TRACE(::testing::PrintToString(std::pair{button, int(style)}));
      // Each round starts from a clean picture, because the shape released in the round before is
      // on both surfaces.
      testing::openOnCanvas(f.context, background_);
      toolBarClick(f.context, button);
      f.state.curveX = 6;
      f.state.curveY = 4;
      setFillStyle(style);

      // The second point repeats the press, giving a band of no size, and the later ones lie in
      // different directions from (20, 15). The last, (8, 27), is down and to the left, so the
      // finished shape spans columns 8 to 19 and rows 15 to 26.
      drag(1, {{20, 15}, {20, 15}, {35, 25}, {2, 3}, {30, 5}, {8, 27}});
      EXPECT_TRUE(mirrorUntouched());
      // Shows that a band was really drawn, without which its clean removal would prove nothing.
      EXPECT_FALSE(testing::samePixels(f.surfaces.canvas.image(), background_));
      release(1);

      EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), f.surfaces.mirror.image()));
      EXPECT_TRUE(changedOnlyInside({8, 15, 20, 27}));
    }
  }
}

TEST_F(ShapeTools, DraggingFromEitherCornerGivesTheSameShape) {
  for (const int button : {kCircleButton, kBoxButton}) {
    SCOPED_TRACE(button);
    f.state.curveX = 7;
    f.state.curveY = 5;
    testing::openOnCanvas(f.context, background_);
    toolBarClick(f.context, button);
    drag(1, {{4, 3}, {30, 20}});
    release(1);
    const Picture downRight = f.surfaces.mirror.image();

    testing::openOnCanvas(f.context, background_);
    // The same two corners in reverse order; the tool and curve values carry over from the first
    // drag.
    drag(1, {{30, 20}, {4, 3}});
    release(1);
    EXPECT_TRUE(testing::samePixels(f.surfaces.mirror.image(), downRight));
    // Keeps the test from passing when both drags draw nothing.
    EXPECT_FALSE(testing::samePixels(downRight, background_));
  }
}

TEST_F(ShapeTools, ClickWithoutMovingPaintsNothing) {
  for (const int button : {kCircleButton, kBoxButton}) {
    toolBarClick(f.context, button);
    drag(1, {{10, 10}});
    release(1);
    EXPECT_TRUE(mirrorUntouched()) << button;
    EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), background_)) << button;
  }
}

TEST_F(ShapeTools, BoxWithoutRoundingIsARectangleOutlinedInThePressColourAndFilled) {
  toolBarClick(f.context, kBoxButton);
  // Button 2 makes the outline take the right colour. Right and bottom are exclusive, so the box
  // from (1, 1) to (7, 5) covers columns 1 to 6 and rows 1 to 4.
  drag(2, {{1, 1}, {4, 4}, {7, 5}});
  // The band of a solidly filled shape is the shape inverted, inside and all.
  EXPECT_EQ(f.surfaces.canvas.readPoint(3, 3), kBackground ^ 0xFFFFFF);
  release(2);
  const Art expected = {
      "........",  //
      ".######.",  //
      ".#ffff#.",  //
      ".#ffff#.",  //
      ".######.",  //
      "........",  //
  };
  const testing::Legend legend = {{'.', kBackground}, {'#', kRightPen}, {'f', kFill}};
  EXPECT_EQ(testing::pixelArt(f.surfaces.mirror, {0, 0, 8, 6}, legend), expected);
  EXPECT_EQ(testing::pixelArt(f.surfaces.canvas, {0, 0, 8, 6}, legend), expected);
}

TEST_F(ShapeTools, RoundedBoxTakesItsCornersFromCurveXAndCurveY) {
  f.state.curveX = 10;
  f.state.curveY = 8;
  toolBarClick(f.context, kBoxButton);
  // The box covers columns 0 to 20 and rows 0 to 14. Its four corner pixels stay background
  // because of the rounding, the middle of each side has the pen colour, and (21, 7) and (10, 15)
  // lie just past the right and bottom edges.
  drag(1, {{0, 0}, {21, 15}});
  release(1);
  const std::pair<std::pair<int, int>, Colour> cases[] = {
      {{0, 0}, kBackground}, {{20, 0}, kBackground}, {{0, 14}, kBackground}, {{20, 14}, kBackground},
      {{10, 0}, kPen},       {{0, 7}, kPen},         {{20, 7}, kPen},
      {{10, 14}, kPen},      {{10, 7}, kFill},       {{21, 7}, kBackground}, {{10, 15}, kBackground},
  };
  for (const auto& [point, colour] : cases) {
    EXPECT_EQ(f.surfaces.mirror.readPoint(point.first, point.second), colour) << point.first << "," << point.second;
    EXPECT_EQ(f.surfaces.canvas.readPoint(point.first, point.second), colour) << point.first << "," << point.second;
  }
}

}  // namespace
}  // namespace velmora
