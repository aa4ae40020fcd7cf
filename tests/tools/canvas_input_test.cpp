/*
 * Plays tool-bar clicks and mouse events into the editor and checks what they leave in its state,
 * controls, pointer calls and pixels. These tests build a MainFixture, set the state they need,
 * then call toolBarClick, canvasPress, canvasMove or canvasRelease on its context. The canvas
 * shows temporary figures in invert mode while the mirror holds the committed picture, so
 * comparing the two tells whether a figure was committed or taken away. A press opens a drag; a
 * release, or a move with no button down, ends it. The last test checks the number text on its
 * own.
 */
#include <gtest/gtest.h>

#include "model/plain_decimal.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

using testing::MainFixture;
using testing::RecordingPointers;
using Target = RecordingPointers::Call::Target;

// Leaves out the icon that a recorded call also carries, so that whole lists of calls can be
// compared by value with one EXPECT_EQ.
struct PointerCall {
  Target target;
  PointerShape shape;
  friend bool operator==(const PointerCall&, const PointerCall&) = default;
};

std::vector<PointerCall> pointerCalls(const RecordingPointers& pointers) {
  std::vector<PointerCall> calls;
  for (const auto& call : pointers.calls) calls.push_back({call.target, call.shape});
  return calls;
}

// Vector equality checks the order and the number of calls: the hourglass goes to both targets
// first, then the application returns to its default before the canvas gets the crosshair. An
// extra call fails the comparison too.
const std::vector<PointerCall> kBusyThenCrosshair = {{Target::Application, PointerShape::Hourglass},
                                                     {Target::Canvas, PointerShape::Hourglass},
                                                     {Target::Application, PointerShape::Default},
                                                     {Target::Canvas, PointerShape::Cross}};

TEST(ToolBarClick, EachButtonChoosesItsToolAloneAndTakesTheUndoSnapshot) {
  // Indexed by button - 1, so the entries must stay in tool-bar order and reach kToolButtonCount;
  // button 8, for example, reads entry 7, MultiLine.
  constexpr ToolCode kExpected[] = {ToolCode::Freehand,  ToolCode::Line,      ToolCode::Circle, ToolCode::Spray,
                                    ToolCode::RetrieveColour, ToolCode::Box, ToolCode::Text,   ToolCode::MultiLine,
                                    ToolCode::FloodFill, ToolCode::Select,    ToolCode::Stamp};
  for (int button = 1; button <= kToolButtonCount; ++button) {
    SCOPED_TRACE(button);
    MainFixture f;
    f.surfaces.stampicon = testing::plainPicture(32, 32, kRed);  // a bitmap stamp keeps the crosshair
    // Starts as picking so that the 0 expected below proves the click cleared it.
    f.state.pointPicking = 1;
    // Drawn on the mirror alone, so an undo snapshot taken from the canvas would lack the box and
    // fail the comparison below.
    f.surfaces.mirror.filledBox(3, 3, 9, 9, kBlue);

    toolBarClick(f.context, button);

    EXPECT_EQ(f.state.currentTool, kExpected[button - 1]);
    EXPECT_EQ(f.state.pointPicking, 0);
    for (int other = 1; other <= kToolButtonCount; ++other)
      EXPECT_EQ(f.controls.toolButtonDown[other - 1], other == button) << other;
    EXPECT_TRUE(testing::samePixels(f.surfaces.undo, f.surfaces.mirror.image()));
    EXPECT_EQ(f.surfaces.canvas.lineStyle(), button == 10 ? LineStyle::Dotted : LineStyle::Solid);
    EXPECT_EQ(f.controls.markerVisible, button == 8);
    EXPECT_EQ(pointerCalls(f.scripted.pointers), kBusyThenCrosshair);
  }
}

TEST(ToolBarClick, MultiLineShowsTheMarkerAtThePointAndAnyOtherToolHidesIt) {
  MainFixture f;
  // The half checks that the marker takes the point unrounded.
  f.state.pointX = 40.5f;
  f.state.pointY = 7;
  toolBarClick(f.context, 8);
  EXPECT_TRUE(f.controls.markerVisible);
  EXPECT_EQ(f.controls.markerX, 40.5f);
  EXPECT_EQ(f.controls.markerY, 7.0f);
  toolBarClick(f.context, 2);
  EXPECT_FALSE(f.controls.markerVisible);
}

TEST(ToolBarClick, StampWithAnIconMakesItTheCanvasPointerInsteadOfTheCrosshair) {
  MainFixture f;
  // The test needs the fixture's own stamp to be an icon; with a plain bitmap the click would set
  // the crosshair instead.
  ASSERT_TRUE(f.surfaces.stampicon.isIcon());
  toolBarClick(f.context, 11);
  const auto& calls = f.scripted.pointers.calls;
  // Stops the test before calls[2] and calls[3] are read if fewer calls were recorded. With an
  // icon the canvas is set before the application returns to its default, the reverse of the order
  // in kBusyThenCrosshair.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[2].target, Target::CanvasIcon);
  EXPECT_TRUE(testing::samePixels(calls[2].icon, f.surfaces.stampicon));
  EXPECT_EQ(calls[3].target, Target::Application);
  EXPECT_EQ(calls[3].shape, PointerShape::Default);
}

TEST(ToolBarClick, LeavingOrChoosingAgainTheSelectToolPutsBackThePictureWithoutItsRectangle) {
  MainFixture f;
  // The same box goes on both surfaces, so they start equal and a later difference can come only
  // from the select rectangle.
  f.surfaces.mirror.filledBox(0, 0, 4, 4, kRed);
  f.surfaces.canvas.filledBox(0, 0, 4, 4, kRed);
  toolBarClick(f.context, 10);
  EXPECT_TRUE(testing::samePixels(f.session.selectionBase, f.surfaces.mirror.image()));

  // A select rectangle on the canvas alone, as a select drag leaves it.
  f.surfaces.canvas.box(10, 10, 30, 20);
  // Set by hand because no drag has run; together with the rectangle on the canvas it stands for a
  // finished selection.
  f.session.selectionActive = true;
  toolBarClick(f.context, 10);
  EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), f.surfaces.mirror.image()));
  EXPECT_FALSE(f.session.selectionActive);
  EXPECT_EQ(f.surfaces.canvas.lineStyle(), LineStyle::Dotted);

  f.surfaces.canvas.box(10, 10, 30, 20);
  f.session.selectionActive = true;
  // The same leftover rectangle again, this time cleared by changing to another tool, which also
  // returns the line style to solid.
  toolBarClick(f.context, 1);
  EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), f.surfaces.mirror.image()));
  EXPECT_FALSE(f.session.selectionActive);
  EXPECT_EQ(f.surfaces.canvas.lineStyle(), LineStyle::Solid);
}

// One press: the button and shift codes, the slot held before it, and the slot and pen colour
// expected after it. slotBefore matters where the button is neither 1 nor 2, since the slot is
// then kept.
struct SlotCase {
  int button;
  int shift;
  int slotBefore;
  int slotAfter;
  Colour pen;
};

TEST(CanvasPress, ButtonAndShiftChooseTheColourSlotOfBothSurfaces) {
  constexpr Colour kLeft = 0x000011, kRight = 0x002200, kShiftLeft = 0x330000, kShiftRight = 0x444444;
  // Slots 3 and 4 need a shift of exactly 1: button 1 with 1 | 2 = 3 falls back to slot 1, and
  // button 2 with 1 | 4 = 5 to slot 2. Button 4 keeps the slot it finds, and slot 0 draws with the
  // left colour.
  const SlotCase cases[] = {
      {1, 0, 0, 1, kLeft},       {2, 0, 0, 2, kRight},      {1, 1, 0, 3, kShiftLeft},
      {2, 1, 0, 4, kShiftRight}, {1, 1 | 2, 0, 1, kLeft},   {2, 1 | 4, 3, 2, kRight},
      {1, 2, 4, 1, kLeft},       {4, 0, 0, 0, kLeft},       {4, 0, 4, 4, kShiftRight},
      {4, 1, 2, 2, kRight},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector{c.button, c.shift, c.slotBefore}));
    MainFixture f;
    f.state.leftColor = kLeft;
    f.state.rightColor = kRight;
    f.state.shiftLeftColor = kShiftLeft;
    f.state.shiftRightColor = kShiftRight;
    f.state.colorSlot = ColourSlot(c.slotBefore);

    canvasPress(f.context, {c.button, c.shift, 12.5, 40});

    EXPECT_EQ(f.state.colorSlot, ColourSlot(c.slotAfter));
    EXPECT_EQ(f.surfaces.canvas.penColour(), c.pen);
    EXPECT_EQ(f.surfaces.mirror.penColour(), c.pen);
  }
}

TEST(CanvasPress, EnablesUndoHoldsTheButtonAndRecordsThePointInInvertMode) {
  MainFixture f;
  f.state.currentTool = ToolCode::Box;
  canvasPress(f.context, {1, 0, 12.5, 40});
  EXPECT_TRUE(f.controls.undoEnabled);
  EXPECT_EQ(f.state.buttonHeld, 1);
  EXPECT_EQ(f.surfaces.canvas.drawMode(), DrawMode::Invert);
  // The mirror stays in copy mode during the drag, because the inverted figure belongs on the
  // canvas alone.
  EXPECT_EQ(f.surfaces.mirror.drawMode(), DrawMode::Copy);
  EXPECT_EQ(f.session.lastX, 12.5f);
  EXPECT_EQ(f.session.lastY, 40.0f);
  // At the press the anchor and the last position are the same point.
  EXPECT_EQ(f.session.anchorX, 12.5f);
  EXPECT_EQ(f.session.anchorY, 40.0f);

  canvasRelease(f.context, {1, 0, 12.5, 40});
  EXPECT_EQ(f.state.buttonHeld, 0);
  EXPECT_EQ(f.surfaces.canvas.drawMode(), DrawMode::Copy);
}

TEST(CanvasMove, ShowsThePointerAsPlainDecimalsAndDrawsNothingWithoutAPress) {
  MainFixture f;
  // One picture serves for both comparisons below, which relies on canvas and mirror being equal
  // in a new fixture.
  const Picture before = f.surfaces.canvas.image();
  canvasMove(f.context, {0, 0, 57, 12.5});
  EXPECT_EQ(f.controls.pointerXText, QStringLiteral("57"));
  EXPECT_EQ(f.controls.pointerYText, QStringLiteral("12.5"));
  EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), before));
  EXPECT_TRUE(testing::samePixels(f.surfaces.mirror.image(), before));
}

// A move with no button down while a press is unreleased means the release was lost. The
// figure dragged so far goes from the canvas and nothing reaches the mirror; a stroke keeps what
// was drawn while the button was down and draws no more. A release that comes late commits
// nothing either.
TEST(CanvasMove, WithNoButtonDownEndsALostPressWithoutCommittingIt) {
  const struct {
    ToolCode tool;
    bool keepsTheDrag;
  } cases[] = {{ToolCode::Line, false},     {ToolCode::Circle, false}, {ToolCode::Box, false},
               {ToolCode::Select, false},   {ToolCode::Freehand, true}, {ToolCode::MultiLine, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.tool));
    MainFixture f;
    testing::openOnCanvas(f.context, testing::patternPicture(120, 90));
    const Picture before = f.surfaces.mirror.image();
    // The fixed point from which MultiLine draws; it differs from the press at (20, 20).
    f.state.pointX = 10;
    f.state.pointY = 10;
    f.state.currentTool = c.tool;
    // The tool is set directly rather than through toolBarClick, which would have filled
    // selectionBase, so the picture to put back is supplied here.
    if (c.tool == ToolCode::Select) f.session.selectionBase = before;
    canvasPress(f.context, {1, 0, 20, 20});
    canvasMove(f.context, {1, 0, 70, 60});
    // Taken from the mirror before the press is lost: the untouched picture for a dragged figure,
    // the picture with its stroke for Freehand and MultiLine. Both surfaces must still equal it at
    // the end.
    const Picture dragged = f.surfaces.mirror.image();
    EXPECT_EQ(testing::samePixels(dragged, before), !c.keepsTheDrag);

    canvasMove(f.context, {0, 0, 100, 30});
    EXPECT_EQ(f.state.buttonHeld, 0);
    // A second move and a late release follow, to show that the ended press does not start again.
    canvasMove(f.context, {0, 0, 40, 80});
    canvasRelease(f.context, {1, 0, 40, 80});
    EXPECT_TRUE(testing::samePixels(f.surfaces.mirror.image(), dragged));
    EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), dragged));
    EXPECT_FALSE(f.session.selectionActive);
    EXPECT_EQ(f.surfaces.canvas.drawMode(), DrawMode::Copy);
  }
}

// A button the canvas has no code for (a side button) still counts as down.
TEST(CanvasMove, ASideButtonDownKeepsThePress) {
  MainFixture f;
  testing::openOnCanvas(f.context, testing::plainPicture(80, 80, kWhite));
  f.state.currentTool = ToolCode::Freehand;
  canvasPress(f.context, {0, 0, 20, 20});
  CanvasMouse move{0, 0, 60, 20};
  // The button code stays 0, so this flag alone tells this move from one that ends a lost press.
  move.otherButtonDown = true;
  canvasMove(f.context, move);
  EXPECT_EQ(f.state.buttonHeld, 1);
  // (40, 20) is halfway along the stroke from (20, 20) to (60, 20), while (40, 60) is far from it;
  // they differ only if the stroke was drawn.
  EXPECT_NE(f.surfaces.mirror.readPoint(40, 20), f.surfaces.mirror.readPoint(40, 60));
}

TEST(PlainDecimal, WritesTheShortestDigitsWithoutExponent) {
  // The edge cases are negative zero, which loses its sign, 0.1f, which must not show the extra
  // digits of its double value, and 1e7f and 0.0001f, which must not turn to exponents.
  const std::pair<float, const char*> cases[] = {
      {57, "57"}, {12.5f, "12.5"}, {-3, "-3"}, {0.1f, "0.1"}, {-0.0f, "0"}, {24000, "24000"}, {1e7f, "10000000"},
      {0.0001f, "0.0001"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(plainDecimal(value), QString::fromLatin1(text)) << value;
}

}  // namespace
}  // namespace velmora
