/*
 * Drives undo and redo with the tool bar clicks, strokes and zooms of a user, and compares both
 * surfaces with pictures taken on the way. A tool bar click stores the current picture for undo.
 * Undo shows that picture and hands the one it replaces to redo, and redo does the reverse, so the
 * pair toggles between two pictures and keeps no longer history. The mirror is the usual source of
 * the expected pictures, because it holds the committed drawing.
 */
#include <gtest/gtest.h>

#include "commands/undo_redo.h"
#include "commands/zoom.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

using testing::samePixels;

class UndoRedo : public ::testing::Test {
 protected:
  UndoRedo() { testing::openOnCanvas(f.context, start_); }

  // A freehand stroke, as the user draws it.
  void stroke(double y) {
    // The stroke is level, from x = 2 to x = 30 within the 40 x 30 picture, so strokes at
    // different heights leave different pictures.
    canvasPress(f.context, {1, 0, 2, y});
    canvasMove(f.context, {1, 0, 30, y});
    canvasRelease(f.context, {1, 0, 30, y});
  }
  // Both surfaces must match: a command that restored only the canvas would lose the picture at
  // the next repaint.
  bool showing(const Picture& picture) const {
    return samePixels(f.surfaces.canvas.image(), picture) && samePixels(f.surfaces.mirror.image(), picture);
  }

  testing::MainFixture f;
  Picture start_ = testing::patternPicture(40, 30);
};

// No tool bar click comes before the stroke, so nothing is stored for undo. The result is white
// and not the opening pattern, yet the drawing still goes to redo.
TEST_F(UndoRedo, UndoWithAnEmptyHolderBlanksBothSurfacesAtTheirSize) {
  EXPECT_FALSE(f.controls.undoEnabled);
  stroke(5);
  EXPECT_TRUE(f.controls.undoEnabled);
  const Picture drawn = f.surfaces.mirror.image();

  undo(f.context);
  EXPECT_TRUE(showing(testing::plainPicture(40, 30, kWhite)));
  EXPECT_FALSE(f.controls.undoEnabled);
  EXPECT_TRUE(f.controls.redoEnabled);
  EXPECT_TRUE(samePixels(f.surfaces.redo, drawn));
}

TEST_F(UndoRedo, UndoGoesBackToTheLastToolBarClickTakingEveryStrokeSince) {
  stroke(5);
  toolBarClick(f.context, 1);
  const Picture atClick = f.surfaces.mirror.image();
  // These two strokes come after the click and go together in one undo; the stroke at 5 is part of
  // the stored picture and stays.
  stroke(10);
  stroke(15);
  undo(f.context);
  EXPECT_TRUE(showing(atClick));
}

TEST_F(UndoRedo, TwoRoundsToggleBetweenTwoPicturesWithTheMenuStates) {
  toolBarClick(f.context, 1);
  stroke(5);
  const Picture drawn = f.surfaces.mirror.image();
  // The second round shows that a full undo and redo leaves both holders as they were.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    undo(f.context);
    EXPECT_TRUE(showing(start_));
    EXPECT_FALSE(f.controls.undoEnabled);
    EXPECT_TRUE(f.controls.redoEnabled);
    redo(f.context);
    EXPECT_TRUE(showing(drawn));
    EXPECT_TRUE(f.controls.undoEnabled);
    EXPECT_FALSE(f.controls.redoEnabled);
  }
}

TEST_F(UndoRedo, RedoAfterDrawingOnAnUndoneCanvasBringsBackTheOlderPicture) {
  toolBarClick(f.context, 1);
  stroke(5);
  const Picture beforeUndo = f.surfaces.mirror.image();
  undo(f.context);
  // Drawing does not empty the redo holder. Redo therefore shows the picture from before the undo
  // and stores this new drawing, which the last undo brings back.
  stroke(20);
  const Picture newDrawing = f.surfaces.mirror.image();
  EXPECT_TRUE(f.controls.redoEnabled);

  redo(f.context);
  EXPECT_TRUE(showing(beforeUndo));
  undo(f.context);
  EXPECT_TRUE(showing(newDrawing));
}

TEST_F(UndoRedo, UndoAfterAZoomBringsBackTheEarlierSizeAndKeepsTheBase) {
  toolBarClick(f.context, 1);
  // The surfaces grow from 40 x 30 to 120 x 90. Undo must shrink them again, while the base width,
  // which zoom factors count from, stays 40 throughout.
  zoom(f.context, 3);
  const Picture zoomed = f.surfaces.mirror.image();
  undo(f.context);
  EXPECT_TRUE(showing(start_));
  EXPECT_EQ(f.session.baseScaleWidth, 40);
  // The mirror, smaller until the canvas grows, still receives the whole picture.
  redo(f.context);
  EXPECT_TRUE(showing(zoomed));
}

// Undo and Redo hold an enlargement at another size as the picture it was made from, and bring
// back the same pixels; the enlargement itself is let go.
TEST_F(UndoRedo, AnEnlargementKeptAcrossAZoomBackComesBackWhole) {
  // Zooming before the click makes the stored undo picture the 120 x 90 enlargement.
  zoom(f.context, 3);
  toolBarClick(f.context, 1);
  const Picture zoomed = f.surfaces.mirror.image();
  stroke(5);
  zoom(f.context, 1);
  const Picture drawnAtX1 = f.surfaces.mirror.image();
  EXPECT_EQ(f.surfaces.undo.width(), 40) << "the X3 picture is held as its X1 source";
  EXPECT_FALSE(f.surfaces.lastEnlargement.has_value());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    undo(f.context);
    EXPECT_TRUE(showing(zoomed));
    redo(f.context);
    EXPECT_TRUE(showing(drawnAtX1));
  }
  // The click replaces the stored X3 picture with the one now showing, so the undo after it
  // changes nothing visible.
  toolBarClick(f.context, 1);
  undo(f.context);
  EXPECT_TRUE(showing(drawnAtX1));
}

TEST_F(UndoRedo, WithTheSelectToolTheRestoredPictureBecomesTheSelectionBase) {
  toolBarClick(f.context, 10);
  f.surfaces.mirror.filledBox(0, 0, 5, 5, kRed);
  f.session.selectionActive = true;
  undo(f.context);
  EXPECT_TRUE(samePixels(f.session.selectionBase, start_));
  EXPECT_TRUE(f.session.selectionActive);
  redo(f.context);
  // The base must have moved on from the undone picture; the next line then ties it to what redo
  // put on the mirror.
  EXPECT_FALSE(samePixels(f.session.selectionBase, start_));
  EXPECT_TRUE(samePixels(f.session.selectionBase, f.surfaces.mirror.image()));
}

TEST_F(UndoRedo, EndWithTheCrosshairEvenOverTheStampTool) {
  toolBarClick(f.context, 11);
  for (void (*command)(MainContext&) : {undo, redo}) {
    // Earlier calls, from the tool bar click or the previous command, would upset the count of
    // four.
    f.scripted.pointers.calls.clear();
    command(f.context);
    const auto& calls = f.scripted.pointers.calls;
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].shape, PointerShape::Hourglass);
    EXPECT_EQ(calls[1].shape, PointerShape::Hourglass);
    EXPECT_EQ(calls[2].shape, PointerShape::Default);
    EXPECT_EQ(calls[3].target, testing::RecordingPointers::Call::Target::Canvas);
    EXPECT_EQ(calls[3].shape, PointerShape::Cross);
  }
}

}  // namespace
}  // namespace velmora
