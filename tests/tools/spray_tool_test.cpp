#include <gtest/gtest.h>

#include <cstdlib>

#include "commands/zoom.h"
#include "platform/services/seeded_random.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

using Art = std::vector<std::string>;

constexpr int kSprayButton = 4;
constexpr Colour kPen = 0x10A020;
const testing::Legend kLegend = {{'.', kWhite}, {'#', kPen}};

// The records over a white 60 x 40 picture with the spray tool chosen.
struct SprayFixture : testing::MainFixture {
  explicit SprayFixture(int thickness = 1, int density = 1) {
    testing::openOnCanvas(context, testing::plainPicture(60, 40, kWhite));
    state.leftColor = kPen;
    state.sprayThickness = std::int16_t(thickness);
    state.sprayDensity = std::int16_t(density);
    toolBarClick(context, kSprayButton);
  }
  void stroke(std::initializer_list<std::pair<double, double>> points) {
    auto point = points.begin();
    canvasPress(context, {1, 0, point->first, point->second});
    for (++point; point != points.end(); ++point) canvasMove(context, {1, 0, point->first, point->second});
    canvasRelease(context, {1, 0, 0, 0});
  }
  Art around(const DrawingSurface& surface, int x, int y, int reach) const {
    return testing::pixelArt(surface, {x - reach, y - reach, x + reach + 1, y + reach + 1}, kLegend);
  }
};

// One burst at T = D = 1 takes its draws in a fixed order: a first dot whose r of 0 makes all
// three be drawn again, then a second dot whose r of 0 makes only r be drawn again.
TEST(SprayTool, ABurstDrawsInItsOrderAndPlacesByQuarter) {
  SprayFixture f;
  f.scripted.random.values = {
      0.1, 0.9, 0.9,  // r = 0: drawn again with its offsets
      0.2, 0.5, 0.8,  // r = 1: (+1, +1.6)
      0.05, 0.55,     // r = 0, then 3
      0.3, 0.9,       // (+0.6, -1.8)
  };
  f.stroke({{20, 20}, {20, 20}});
  EXPECT_EQ(f.scripted.random.drawCount(), f.scripted.random.values.size());
  // Columns 18 to 22, rows 17 to 23: the dots at (20.6, 18.2) and (21, 21.6), rounded; the
  // centre dot (20, 20) on the canvas alone.
  EXPECT_EQ(testing::pixelArt(f.surfaces.mirror, {18, 17, 23, 24}, kLegend), (Art{
      ".....",  //
      "...#.",  //
      ".....",  //
      ".....",  //
      ".....",  //
      "...#.",  //
      ".....",  //
  }));
  EXPECT_EQ(testing::pixelArt(f.surfaces.canvas, {18, 17, 23, 24}, kLegend), (Art{
      ".....",  //
      "...#.",  //
      ".....",  //
      "..#..",  //
      ".....",  //
      "...#.",  //
      ".....",  //
  }));
}

TEST(SprayTool, PressAndReleaseAloneDrawNothing) {
  SprayFixture f(15, 20);
  f.stroke({{30, 20}});
  EXPECT_EQ(f.scripted.random.drawCount(), 0u);
  EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), testing::plainPicture(60, 40, kWhite)));
  EXPECT_TRUE(testing::samePixels(f.surfaces.mirror.image(), testing::plainPicture(60, 40, kWhite)));
}

// With no thickness or no density only the centre dots show, on the canvas alone, and a repaint
// takes them away.
TEST(SprayTool, WithoutThicknessOrDensityOnlyCentreDotsShowUntilTheNextRepaint) {
  for (const auto& [thickness, density] : {std::pair{0, 20}, {15, 0}}) {
    SCOPED_TRACE(::testing::PrintToString(std::pair{thickness, density}));
    SprayFixture f(thickness, density);
    f.stroke({{10, 10}, {10, 10}, {30, 12}});
    EXPECT_EQ(f.scripted.random.drawCount(), 0u);
    EXPECT_EQ(f.surfaces.canvas.readPoint(10, 10), kPen);
    EXPECT_EQ(f.surfaces.canvas.readPoint(30, 12), kPen);
    EXPECT_TRUE(testing::samePixels(f.surfaces.mirror.image(), testing::plainPicture(60, 40, kWhite)));
    repaintCanvas(f.context);
    EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), f.surfaces.mirror.image()));
  }
}

TEST(SprayTool, WithAWidePenEveryDotIsADiscThatWide) {
  SprayFixture f;
  for (DrawingSurface* surface : {&f.surfaces.canvas, &f.surfaces.mirror}) surface->setPenWidth(5);
  // Discs round to (32, 22) and (28, 18).
  f.scripted.random.values = {0.2, 0.99, 0.99,  // r = 1: (+1.98, +1.98)
                              0.4, 0.99, 0.99};  // r = 2: (-1.98, -1.98)
  f.stroke({{30, 20}, {30, 20}});
  EXPECT_EQ(f.around(f.surfaces.mirror, 30, 20, 5), (Art{
      "...........",  //
      "..###......",  //
      ".#####.....",  //
      ".#####.....",  //
      ".#####.....",  //
      "..###.###..",  //
      ".....#####.",  //
      ".....#####.",  //
      ".....#####.",  //
      "......###..",  //
      "...........",  //
  }));
}

// Thickness 15 and density 20 at every move; each burst is checked on a fresh picture.
TEST(SprayTool, NoDotFallsOutsideTheSquareOfSideFourTimesTheThickness) {
  SeededRandom random;
  SprayFixture f(15, 20);
  f.scripted.random.values.resize(200000);
  for (double& value : f.scripted.random.values) value = random.next();
  for (const int thickness : {1, 4, 15}) {
    f.state.sprayThickness = std::int16_t(thickness);
    for (int burst = 0; burst < 20; ++burst) {
      testing::openOnCanvas(f.context, testing::plainPicture(60, 40, kWhite));
      f.stroke({{30, 20}, {30, 20}});
      const int reach = 2 * thickness;
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
          if (f.surfaces.mirror.readPoint(x, y) == kWhite) continue;
          EXPECT_LE(std::abs(x - 30), reach) << x << "," << y;
          EXPECT_LE(std::abs(y - 20), reach) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
