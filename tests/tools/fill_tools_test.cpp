/*
 * Runs the release steps of the flood fill and retrieve colour tools directly, without a press,
 * and checks the pixels or colours they leave. Pictures are written as rows of letters and read
 * back through the same legend, so an expected result can be compared by eye. The fill tests paint
 * on canvas and mirror and check both, while the colour tests show the ring on the canvas alone to
 * prove where the colour is read. With no press to do it, each test sets up the fill settings or
 * colour slot it depends on.
 */
#include <array>

#include <gtest/gtest.h>

#include "model/canvas_size.h"
#include "support/main_fixture.h"
#include "support/picture_rows.h"
#include "tools/tool_table.h"

namespace velmora {
namespace {

using testing::ColourLegend;
using testing::MainFixture;
using testing::PixelRows;
using testing::pictureFromRows;
using testing::rowsOf;

constexpr Colour kGrey = 0x808080;
// The release steps of the two tools, as the canvas input runs them.
void floodFillRelease(MainContext& context, double x, double y) {
  // The table's tool is called with the point narrowed to float. No canvasPress has run, so
  // colorSlot and the pens are whatever the test left there.
  toolFor(ToolCode::FloodFill).release(context, {float(x), float(y)});
}
void retrieveColourRelease(MainContext& context, double x, double y) {
  toolFor(ToolCode::RetrieveColour).release(context, {float(x), float(y)});
}

const ColourLegend kLegend = {{'.', kWhite}, {'#', kBlack}, {'g', kGrey}, {'R', kRed}};

// A closed ring of black with a white inside, and one grey pixel in the white outside.
const PixelRows kRing = {
    "..g....",
    ".####..",
    ".#..#..",
    ".####..",
    ".......",
};

// setCanvasPicture leaves the mirror as it was, so the mirror is given the same picture
// separately. The fill works on both, and they must start equal for one expected result to serve
// both.
void showOnBoth(MainFixture& f, const PixelRows& rows) {
  const Picture picture = pictureFromRows(rows, kLegend);
  setCanvasPicture(f.context, picture);
  f.surfaces.mirror.setPicture(picture);
}

// Each surface keeps its own fill colour and style, so setting one alone would make the two fills
// differ.
void setFill(MainFixture& f, Colour colour, FillStyle style) {
  for (DrawingSurface* surface : {&f.surfaces.canvas, &f.surfaces.mirror}) {
    surface->setFillColour(colour);
    surface->setFillStyle(style);
  }
}

// In fillMode 1 the area is made of the colour under the point; in fillMode 0 it spreads until it
// meets the left colour. The expected rows hold for canvas and mirror alike, and the name becomes
// part of the test's name, so it must be letters, digits or underscores.
struct FillCase {
  const char* name;
  int fillMode;
  double x;
  double y;
  FillStyle style;
  Colour fillColour;
  PixelRows expected;
};

class FloodFillRelease : public ::testing::TestWithParam<FillCase> {};

TEST_P(FloodFillRelease, PaintsTheSameAreaOnCanvasAndMirror) {
  const FillCase& c = GetParam();
  MainFixture f;
  showOnBoth(f, kRing);
  // Makes the black ring the border for the cases with fillMode 0. They therefore paint over the
  // grey pixel at (2, 0), which stops a fill in fillMode 1.
  f.state.leftColor = kBlack;
  f.state.fillMode = c.fillMode;
  setFill(f, c.fillColour, c.style);

  floodFillRelease(f.context, c.x, c.y);

  EXPECT_EQ(rowsOf(f.surfaces.canvas.pixels(), kLegend), c.expected);
  EXPECT_EQ(rowsOf(f.surfaces.mirror.pixels(), kLegend), c.expected);
}

// In the hatch case the pattern falls where x equals y. (0, 0) and (4, 4) turn red; (1, 1) and (3,
// 3) are ring pixels, and (2, 2) is white but shut inside the ring, so it is not part of the area
// filled from (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, FloodFillRelease,
    ::testing::Values(
        FillCase{"SurfaceFillCoversTheAreaOfTheColourUnderThePoint", 1, 2, 2, FillStyle::Solid, kRed,
                 {"..g....", ".####..", ".#RR#..", ".####..", "......."}},
        FillCase{"SurfaceFillStopsAtAnyOtherColour", 1, 0, 0, FillStyle::Solid, kRed,
                 {"RRgRRRR", "R####RR", "R#..#RR", "R####RR", "RRRRRRR"}},
        FillCase{"BorderFillSpreadsOverEverythingButTheLeftColour", 0, 6, 4, FillStyle::Solid, kRed,
                 {"RRRRRRR", "R####RR", "R#..#RR", "R####RR", "RRRRRRR"}},
        FillCase{"BorderFillFromAPixelOfTheLeftColourPaintsNothing", 0, 1, 1, FillStyle::Solid, kRed, kRing},
        FillCase{"AnAreaAlreadyOfTheFillColourShowsNoChange", 1, 0, 0, FillStyle::Solid, kWhite, kRing},
        // The surfaces' hatch, anchored at their origin, over the region's pixels only.
        FillCase{"AHatchStylePaintsItsPatternOverTheArea", 1, 0, 0, FillStyle::DownwardDiagonal, kRed,
                 {"R.g....", ".####..", ".#..#..", ".####..", "....R.."}},
        FillCase{"TheTransparentStylePaintsNothing", 1, 0, 0, FillStyle::Transparent, kRed, kRing},
        FillCase{"AReleaseOutsideTheCanvasPaintsNothing", 1, -1, 2, FillStyle::Solid, kRed, kRing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FloodFillReleaseColour, MirrorIsFilledOverTheColourReadOnTheCanvas) {
  MainFixture f;
  showOnBoth(f, kRing);
  // The canvas alone shows a grey pixel where the mirror is white.
  f.surfaces.canvas.setPicture(pictureFromRows({"..g....", ".####..", ".#..#..", ".####..", "......g"}, kLegend));
  f.state.fillMode = 1;
  setFill(f, kRed, FillStyle::Solid);

  // (6, 4) is grey on the canvas and white on the mirror. The grey is looked for on both, so the
  // canvas pixel turns red while the mirror, white at that point, stays as it was.
  floodFillRelease(f.context, 6, 4);

  EXPECT_EQ(rowsOf(f.surfaces.canvas.pixels(), kLegend),
            (PixelRows{"..g....", ".####..", ".#..#..", ".####..", "......R"}));
  EXPECT_EQ(rowsOf(f.surfaces.mirror.pixels(), kLegend), kRing);
  // Each fill follows an empty line on its surface.
  EXPECT_GT(f.surfaces.canvas.textY(), 0);
  EXPECT_GT(f.surfaces.mirror.textY(), 0);
}

// The order follows the slots, so slot n is at index n - 1; swatchColours keeps the same order.
std::array<Colour, 4> buttonColours(const EditorState& state) {
  return {state.leftColor, state.rightColor, state.shiftLeftColor, state.shiftRightColor};
}

std::array<Colour, 4> swatchColours(const MainControls& controls) {
  return {controls.leftSwatch, controls.rightSwatch, controls.shiftLeftSwatch, controls.shiftRightSwatch};
}

class RetrieveColourRelease : public ::testing::Test {
 protected:
  RetrieveColourRelease() {
    // The mirror is plain white: the colour must come from the canvas.
    setCanvasPicture(f.context, pictureFromRows(kRing, kLegend));
    // Blue marks the pens, so a test can see that picking a colour does not change them at once.
    f.surfaces.canvas.setPenColour(kBlue);
    f.surfaces.mirror.setPenColour(kBlue);
  }
  // Compares with newly built records, so it holds only for tests that have not changed a colour
  // or swatch themselves.
  void expectNothingChanged() {
    EXPECT_EQ(buttonColours(f.state), buttonColours(EditorState{}));
    EXPECT_EQ(swatchColours(f.controls), swatchColours(MainControls{}));
  }

  MainFixture f;
};

TEST_F(RetrieveColourRelease, StoresTheCanvasColourInTheSlotOfThePressAndShowsItOnThatSwatchOnly) {
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    // Without a fresh state and fresh controls, the grey stored for the previous slot would still
    // be there and fail the comparison.
    f.state = EditorState{};
    f.controls = MainControls{};
    f.state.colorSlot = ColourSlot(slot);

    retrieveColourRelease(f.context, 2, 0);

    std::array<Colour, 4> expectedColours = buttonColours(EditorState{});
    std::array<Colour, 4> expectedSwatches = swatchColours(MainControls{});
    // (2, 0) is the one grey pixel of kRing; grey must appear in this slot and the other three
    // keep their defaults.
    expectedColours[slot - 1] = kGrey;
    expectedSwatches[slot - 1] = kGrey;
    EXPECT_EQ(buttonColours(f.state), expectedColours);
    EXPECT_EQ(swatchColours(f.controls), expectedSwatches);
    EXPECT_EQ(f.surfaces.canvas.penColour(), kBlue);
    EXPECT_EQ(f.surfaces.mirror.penColour(), kBlue);
  }
}

TEST_F(RetrieveColourRelease, BeforeAnyPressStoresNothing) {
  // colorSlot still has the default of EditorState, so there is no slot to store the grey in.
  retrieveColourRelease(f.context, 2, 0);
  expectNothingChanged();
}

TEST_F(RetrieveColourRelease, OutsideTheCanvasLeavesTheSlotAndItsSwatch) {
  f.state.colorSlot = ColourSlot::Right;
  // The picture is 7 by 5, so x = 7 and y = 5 are the first positions past its edges. Nothing is
  // reset between the releases, so the single check afterwards covers all four.
  for (const auto& [x, y] : {std::pair{-1.0, 0.0}, {7.0, 0.0}, {0.0, 5.0}, {3.0, -2.0}}) {
    retrieveColourRelease(f.context, x, y);
  }
  expectNothingChanged();
}

}  // namespace
}  // namespace velmora
