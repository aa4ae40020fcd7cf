/*
 * Drives the real main window with simulated clicks, drags and shortcuts, then compares what the
 * view shows with what its canvas and mirror surfaces hold. The fixture starts the window on
 * settings files in a temporary folder, and scripted services answer the dialogs, so a test queues
 * its answers before the action that asks. The tests cover spraying, placing text, the fill style
 * menu, the font dialog and the spray options. One test exits and starts a second window on the
 * same files to see what was kept.
 */
#include <QToolButton>
#include <QDialog>
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "platform/pictures/picture_file.h"
#include "support/canvas_pictures.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

// Indexes for ToolBar::button, used by clickTool.
constexpr int kCircleButton = 3;
constexpr int kSprayButton = 4;
constexpr int kBoxButton = 6;
constexpr int kTextButton = 7;
constexpr int kFloodFillButton = 9;
// Differs from the white canvas, so an inside painted by mistake shows up when a point is read
// back.
constexpr Colour kFill = 0x3060C0;

// The real main window with its settings files in a folder of the test's own.
class Form1SprayText : public ::testing::Test {
 protected:
  Form1SprayText() { start(form); }

  // Takes the window as a parameter so that a test can start a second one on the same paths. The
  // empty program end callback lets a test trigger the exit item and carry on.
  void start(Form1& window) {
    window.setProgramEnd([] {});
    window.startUp(QString(), paths);
    window.show();
    // Menu shortcuts reach only the active window.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  MainContext& context() { return form.context(); }
  QWidget* canvas() { return form.canvas(); }
  // Gives null when the form has no action of that name, and callers use the result unchecked.
  QAction* action(const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }
  void clickTool(int button) {
    QTest::mouseClick(form.findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(button), Qt::LeftButton);
  }
  // The RGB32 format makes pixels opaque, so they compare equal to qRgb values, whose alpha is
  // 255.
  QImage shown() { return canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  Picture blank() const { return testing::plainPicture(kViewportWidth, kViewportHeight, kWhite); }

  // Members are built in this order and destroyed in reverse: the paths need the folder, and the
  // form needs the state and services, so it is declared last.
  QTemporaryDir dir;
  const SettingsPaths paths{dir.filePath("velmora.ini"), dir.filePath("stamp.dat")};
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

TEST_F(Form1SprayText, SprayWithoutDensityLeavesCentreDotsThatARepaintRemovesAndNoSaveKeeps) {
  state.sprayDensity = 0;
  clickTool(kSprayButton);
  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
  QTest::mouseMove(canvas(), QPoint(60, 30));
  QTest::mouseMove(canvas(), QPoint(90, 50));
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 50));
  // The dots are in the view at both move positions, while the mirror checked below is still
  // blank.
  EXPECT_EQ(shown().pixel(60, 30), qRgb(0, 0, 0));
  EXPECT_EQ(shown().pixel(90, 50), qRgb(0, 0, 0));
  EXPECT_TRUE(testing::samePixels(context().surfaces.mirror.image(), blank()));

  const QString file = dir.filePath(QStringLiteral("spray.bmp"));
  // Must be set before the trigger, because the save asks for its file name while the action runs.
  scripted.dialog.answers = {testing::DialogAnswer::file(file)};
  action("mnusave")->trigger();
  const PictureLoad saved = loadPictureFile(file);
  ASSERT_TRUE(saved.ok());
  EXPECT_TRUE(testing::samePixels(saved.picture, blank()));

  // After the repaint the view matches the blank picture again, so the dots are gone from the
  // canvas surface as well.
  form.canvas()->onRepaintNeeded();
  EXPECT_EQ(shown().pixel(60, 30), qRgb(255, 255, 255));
  EXPECT_TRUE(testing::samePixels(context().surfaces.canvas.image(), blank()));
}

TEST_F(Form1SprayText, TextToolAsksFollowsThePointerAndPlacesTheTextOnBothSurfaces) {
  clickTool(kTextButton);
  // The first click asks for the text, the move carries an outline along with no button held, and
  // the second click places the text.
  scripted.inputBox.answers = {QStringLiteral("Velmora")};
  QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  QTest::mouseMove(canvas(), QPoint(100, 60));
  EXPECT_EQ(shown().pixel(100, 60), qRgb(0, 0, 0)) << "the outline's corner at the pointer";
  EXPECT_EQ(shown().pixel(20, 20), qRgb(255, 255, 255)) << "and no longer at the press";
  QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));

  const DrawingSurface& mirror = context().surfaces.mirror;
  // Equal surfaces alone would also pass if nothing had been drawn, so the next check demands that
  // the mirror is no longer blank.
  EXPECT_TRUE(testing::samePixels(context().surfaces.canvas.image(), mirror.image()));
  EXPECT_FALSE(testing::samePixels(mirror.image(), blank()));
  EXPECT_EQ(mirror.readPoint(100, 60), kWhite) << "no outline corner left";
}

TEST_F(Form1SprayText, FillStyleSubmenuHasEightItemsWithOneCheckMark) {
  // Compared letter for letter with the menu, in menu order, so a change of wording there has to
  // be made here too.
  const char* const captions[] = {"Solid",         "Transparent",       "Horisontal line", "Vertical line",
                                  "Upward diaganal", "Downward diagonal", "Cross",           "Diagonal cross"};
  const auto* submenu = form.findChild<QMenu*>(QStringLiteral("mnufillstyle"));
  ASSERT_NE(submenu, nullptr);
  EXPECT_EQ(submenu->title(), QStringLiteral("Fill &Style"));
  // Stops the test on a wrong count, since the loop below indexes the actions directly.
  ASSERT_EQ(submenu->actions().size(), 8);
  for (int index = 0; index < 8; ++index) {
    SCOPED_TRACE(index);
    QAction* item = submenu->actions()[index];
    EXPECT_EQ(item->objectName(), QStringLiteral("mnufill_%1").arg(index));
    EXPECT_EQ(item->text(), QString::fromLatin1(captions[index]));
    // Qt numbers the function keys consecutively, so index 0 is Ctrl+F1 and index 7 is Ctrl+F8.
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_F1 + index)));
  }
  // Collects every checked index rather than the first, so both a missing mark and a second mark
  // fail the comparison.
  const auto checked = [&] {
    QList<int> indices;
    for (int index = 0; index < 8; ++index)
      if (submenu->actions()[index]->isChecked()) indices << index;
    return indices;
  };
  EXPECT_EQ(checked(), QList<int>{0});
  // Choosing 6 twice shows that a repeated choice keeps its mark instead of toggling it off; 3
  // then moves the mark.
  for (const int index : {6, 6, 3}) {
    QTest::keyClick(&form, Qt::Key(Qt::Key_F1 + index), Qt::ControlModifier);
    EXPECT_EQ(checked(), QList<int>{index});
    // The cast relies on the FillStyle values following the order of the menu items.
    EXPECT_EQ(context().surfaces.canvas.fillStyle(), FillStyle(index));
    EXPECT_EQ(context().surfaces.mirror.fillStyle(), FillStyle(index));
  }
}

// Ctrl+F2 chooses "Transparent": the next box, ellipse or flood fill paints no inside; the style
// comes back checked at the next start.
TEST_F(Form1SprayText, TransparentFillPaintsNoInteriorAndSurvivesExitAndStart) {
  // Set on both surfaces, so a solid fill would be visible against white whichever one is looked
  // at.
  context().surfaces.canvas.setFillColour(kFill);
  context().surfaces.mirror.setFillColour(kFill);
  QTest::keyClick(&form, Qt::Key_F2, Qt::ControlModifier);
  for (const int button : {kCircleButton, kBoxButton, kFloodFillButton}) {
    SCOPED_TRACE(button);
    clickTool(button);
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QTest::mouseMove(canvas(), QPoint(90, 80));
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 80));
    // The middle of the drag from (30, 30) to (90, 80): (30 + 90) / 2 = 60 and (30 + 80) / 2 = 55.
    EXPECT_EQ(context().surfaces.mirror.readPoint(60, 55), kWhite);
  }
  // Without this the loop would also pass if the tools had drawn nothing at all.
  EXPECT_EQ(context().surfaces.mirror.readPoint(30, 30), kBlack) << "the box's outline is drawn";

  scripted.messageBox.answers = {MessageAnswer::No};
  action("mnuexit")->trigger();
  // A fresh state, so the style cannot be carried over in the first window's EditorState.
  EditorState nextState;
  Form1 next(nextState, scripted.services());
  start(next);
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnufill_1"))->isChecked());
  EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("mnufill_0"))->isChecked());
  EXPECT_EQ(next.context().surfaces.canvas.fillStyle(), FillStyle::Transparent);
  EXPECT_EQ(next.context().surfaces.mirror.fillStyle(), FillStyle::Transparent);
}

TEST_F(Form1SprayText, CtrlTSetsBothSurfacesFontAndACancelChangesNothing) {
  // The alternating flags make a swap of two neighbouring ones show in the comparison.
  const FontAttributes chosen{QStringLiteral("DejaVu Serif"), 14, true, false, true, false};
  scripted.dialog.answers = {testing::DialogAnswer::font(chosen)};
  QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
  ASSERT_EQ(scripted.dialog.shown.size(), 1u);
  EXPECT_EQ(scripted.dialog.shown[0].kind, testing::DialogKind::Font);
  EXPECT_EQ(scripted.dialog.shown[0].flags, 3);
  EXPECT_EQ(context().surfaces.canvas.font(), chosen);
  EXPECT_EQ(context().surfaces.mirror.font(), chosen);

  // A font unlike the chosen one, so the check after the cancel passes only if opening the dialog
  // replaced it.
  scripted.dialog.font = FontAttributes{QStringLiteral("left over"), 30};
  scripted.dialog.answers = {testing::DialogAnswer::cancel()};
  action("mnutexttool")->trigger();
  EXPECT_EQ(scripted.dialog.font, chosen) << "the dialog opens on the surfaces' font";
  EXPECT_EQ(context().surfaces.canvas.font(), chosen);
  EXPECT_EQ(context().surfaces.mirror.font(), chosen);
}

TEST_F(Form1SprayText, CtrlPOpensTheSprayOptionsModeless) {
  // The window draws its sample with the random source.
  scripted.random.values = {0.25, 0.5, 0.75};
  scripted.random.cycle = true;
  QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
  // A dialog running its own event loop would have held up the key click above; here control
  // returns while the window is still open.
  auto* window = form.findChild<QDialog*>(QStringLiteral("sprayop"));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(action("mnuspraytool")->text(), QStringLiteral("S&pray Tool options"));
  EXPECT_EQ(action("mnutexttool")->text(), QStringLiteral("&Text Tool options"));
}

}  // namespace
}  // namespace velmora
