/*
 * Runs the icon editor window with real mouse events on its grid, tool buttons and colour control,
 * and compares the outcome as rows of letters, one per cell. Events pass through the window to the
 * grid surface, and finished changes are copied on to the preview. The fixture shares its state
 * object with the window, so tests can check what the editor gives back to the program. Dialogs
 * are scripted, and their answers must be queued before the click that opens them.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "icon_grid_cells.h"
#include "iconedit/icon_editor_window.h"

namespace velmora {
namespace {

using testing::DialogAnswer;
using testing::gridCells;
using testing::whiteCellsWith;

constexpr Colour kGreen = 0x00A000;
const testing::ColourLegend kLegend = {{'.', kWhite}, {'k', kBlack}, {'g', kGreen}, {'r', kRed}};

class IconEditorWindowTest : public ::testing::Test {
 protected:
  IconEditorWindowTest() {
    // The window lives on the test's stack; it must not delete itself when it closes.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    // Mouse events need a window that is really on screen. EXPECT is used because ASSERT returns
    // from its function, which a constructor does not allow.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Controls are found by object name, so renaming one in the window makes this return null.
  QWidget* control(const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); }
  QWidget* grid() { return control("edit"); }
  QToolButton* toolButton(int number) { return window.findChild<QToolButton*>(QStringLiteral("Toolbar1_%1").arg(number)); }
  void chooseTool(int number) { QTest::mouseClick(toolButton(number), Qt::LeftButton); }
  // The widget pixel at the centre of cell (i, j).
  static QPoint cell(int i, int j) {
    // The unit stays a double so that rounding does not add up across the grid. Cell 2, for
    // example, is hit at 2.5 units, half a cell away from its borders.
    const double unit = double(kIconGridPixels) / kIconCells;
    return QPoint(int((i + 0.5) * unit), int((j + 0.5) * unit));
  }
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(grid(), Qt::LeftButton, {}, from);
    moveHeld(to);
    QTest::mouseRelease(grid(), Qt::LeftButton, {}, to);
  }
  // QTest's mouseMove carries no buttons; a held-button move is sent as Qt sends it.
  void moveHeld(QPoint to) {
    // A move event names no button as its cause and reports the left one as held. Sending it
    // straight to the grid also lets a test use positions outside the widget, as a captured mouse
    // would.
    QMouseEvent move(QEvent::MouseMove, to, grid()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid(), &move);
  }
  testing::PixelRows cells() { return gridCells(window.context().surfaces.grid, kLegend); }
  testing::PixelRows previewCells() {
    // The preview is copied to a surface of the grid's pixel size, so the same cell reader serves
    // both.
    DrawingSurface shown(kIconGridPixels, kIconGridPixels);
    shown.setPicture(window.context().surfaces.preview);
    return gridCells(shown, kLegend);
  }

  // The order of these members matters: the services refer to the scripted dialogs, and the window
  // is built from the state and the services. The window comes last and is therefore destroyed
  // first.
  testing::ScriptedServices scripted;
  IconEditorServices services{scripted.dialog, scripted.messageBox};
  EditorState state;
  IconEditorWindow window{state, services};
};

TEST_F(IconEditorWindowTest, OpensAsTheIconEditorWithItsMenusAndTheFirstToolPressed) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Icon Editor"));
  EXPECT_FALSE(window.isModal());
  QStringList captions;
  for (QAction* menu : window.menuBar()->actions())
    for (QAction* item : menu->menu()->actions()) captions << item->text();
  // The items of all menus are compared as one list, so a missing, extra or reordered item fails,
  // and so does a changed mnemonic.
  EXPECT_EQ(captions, (QStringList{"&New", "&Open", "Save &As", "&Copy", "C&ut", "&Paste", "&Filp Horizontal",
                                   "Flip &Vertical", "&Inverse Icon"}));
  for (int n = 1; n <= 4; ++n) {
    QToolButton* button = toolButton(n);
    EXPECT_EQ(button->isChecked(), n == 1) << n;
    EXPECT_FALSE(button->icon().isNull()) << n;
  }
  EXPECT_EQ(cells(), whiteCellsWith({}, 'k'));
}

TEST_F(IconEditorWindowTest, RectangleToolDrawsAClosedOneCellBorderInEitherDirection) {
  // A border from 2 to 6 has two full rows of 5 cells and two sides of 3 more, 16 cells in all.
  const testing::PixelRows outline = whiteCellsWith(
      {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6},
       {2, 3}, {2, 4}, {2, 5}, {6, 3}, {6, 4}, {6, 5}}, 'k');
  const struct {
    QPoint from, to;
  } drags[] = {{cell(2, 2), cell(6, 6)}, {cell(6, 6), cell(2, 2)}};
  for (const auto& d : drags) {
    // Without clearing, the outline left by the first round would let the second pass even if it
    // drew nothing.
    window.context().surfaces.grid.clear();
    chooseTool(4);
    QTest::mousePress(grid(), Qt::LeftButton, {}, d.from);
    // The drag first passes through (9, 9), outside the final rectangle. The outline shown there
    // meanwhile must leave no cells behind.
    moveHeld(cell(9, 9));
    moveHeld(d.to);
    QTest::mouseRelease(grid(), Qt::LeftButton, {}, d.to);
    EXPECT_EQ(cells(), outline);
    EXPECT_EQ(previewCells(), outline);
  }
  EXPECT_TRUE(toolButton(4)->isChecked());
}

TEST_F(IconEditorWindowTest, RectangleToolPressAndReleaseInOneCellFillsIt) {
  // Equal corners are the smallest rectangle, one cell. Column 31 of row 0 also tries it at the
  // edge of the grid.
  chooseTool(4);
  QTest::mouseClick(grid(), Qt::LeftButton, {}, cell(31, 0));
  EXPECT_EQ(cells(), whiteCellsWith({{31, 0}}, 'k'));
}

TEST_F(IconEditorWindowTest, PencilPressShowsInThePreviewAtOnceADragOnlyOnRelease) {
  QTest::mousePress(grid(), Qt::LeftButton, {}, cell(1, 1));
  EXPECT_EQ(previewCells(), whiteCellsWith({{1, 1}}, 'k'));
  // A fast drag paints the cells under the reported positions only, and leaves the grid.
  moveHeld(cell(5, 1));
  moveHeld(QPoint(-20, 300));
  EXPECT_EQ(cells(), whiteCellsWith({{1, 1}, {5, 1}}, 'k'));
  EXPECT_EQ(previewCells(), whiteCellsWith({{1, 1}}, 'k'));
  // The release is on a cell already painted, so the only thing it changes is the preview.
  QTest::mouseRelease(grid(), Qt::LeftButton, {}, cell(5, 1));
  EXPECT_EQ(previewCells(), whiteCellsWith({{1, 1}, {5, 1}}, 'k'));
}

TEST_F(IconEditorWindowTest, PickerSetsTheSwatchAndPenButTheMainLeftColourOnlyThePaletteDoes) {
  IconSurfaces& surfaces = window.context().surfaces;
  // Surface coordinates count cells, so the box from 3 to 4 covers exactly cell (3, 3).
  surfaces.grid.filledBox(3, 3, 4, 4, kGreen);
  chooseTool(2);
  QTest::mouseClick(grid(), Qt::LeftButton, {}, cell(3, 3));
  EXPECT_EQ(surfaces.swatch.readPoint(5, 5), kGreen);
  // The picked colour stays inside the editor: the program's left colour is still unset.
  EXPECT_FALSE(state.leftColor.isSet());
  chooseTool(1);
  QTest::mouseClick(grid(), Qt::LeftButton, {}, cell(0, 0));
  // The pencil stroke proves that picking changed the pen and not just the swatch.
  EXPECT_EQ(cells()[0][0], 'g');

  // One answer for each of the two clicks on the colour control.
  scripted.dialog.answers = {DialogAnswer::colour(kRed), DialogAnswer::cancel()};
  QTest::mouseClick(control("Picture1"), Qt::LeftButton);
  EXPECT_EQ(Colour(state.leftColor), kRed);
  EXPECT_EQ(surfaces.swatch.readPoint(5, 5), kRed);
  // A cancelled colour dialog changes nothing.
  surfaces.grid.setPenColour(kGreen);
  QTest::mouseClick(control("Picture1"), Qt::LeftButton);
  // The pen was made green while the left colour is red, so a cancel that applied the old colour
  // again would show here.
  EXPECT_EQ(surfaces.grid.penColour(), kGreen);
  EXPECT_EQ(Colour(state.leftColor), kRed);
}

TEST_F(IconEditorWindowTest, FloodFillFillsTheWholeCellsOfTheColourUnderThePointer) {
  // A closed black ring of cells around a white inside; the fill stays inside it.
  chooseTool(4);
  // The ring spans columns 10 to 13 and rows 10 to 12, which leaves two white cells inside, (11,
  // 11) and (12, 11).
  drag(cell(10, 10), cell(13, 12));
  chooseTool(3);
  window.context().surfaces.grid.setFillColour(kRed);
  QTest::mouseClick(grid(), Qt::LeftButton, {}, cell(11, 11));
  testing::PixelRows expected = whiteCellsWith(
      {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {10, 12}, {11, 12}, {12, 12}, {13, 12}, {10, 11}, {13, 11}}, 'k');
  // Rows are indexed first here, unlike the column-first pairs above: row 11, columns 11 and 12.
  expected[11][11] = expected[11][12] = 'r';
  EXPECT_EQ(cells(), expected);
}

TEST_F(IconEditorWindowTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow) {
  QTest::mouseClick(grid(), Qt::LeftButton, {}, cell(4, 4));
  scripted.messageBox.answers = {MessageAnswer::Cancel};
  // QWidget's close returns false when the close event is ignored, which is how the Cancel answer
  // reaches the caller.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(scripted.messageBox.questions.size(), 1u);
  EXPECT_EQ(scripted.messageBox.questions[0].text, QStringLiteral("Save changes to the icon?"));
  EXPECT_EQ(scripted.messageBox.questions[0].buttons, MessageButtons::YesNoCancel);
}

}  // namespace
}  // namespace velmora
