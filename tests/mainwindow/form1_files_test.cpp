#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/colour_box.h"
#include "mainwindow/form1.h"
#include "support/pixel_compare.h"
#include "support/scripted_services.h"
#include "support/testdata.h"

namespace velmora {
namespace {

using testing::DialogAnswer;

class Form1Files : public ::testing::Test {
 protected:
  Form1Files() {
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    // Large enough for the swatches, as the maximised window is.
    form.resize(800, 600);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  QMenu* menu(const char* name) { return form.findChild<QMenu*>(QString::fromLatin1(name)); }
  QAction* item(const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }
  ColourBox* swatch(const char* name) { return form.findChild<ColourBox*>(QString::fromLatin1(name)); }
  QStringList entries(QWidget* bar) {
    QStringList names;
    for (QAction* action : bar->actions()) names << (action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
  }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

TEST_F(Form1Files, FileAndOptionsMenusHoldTheirItemsInOrder) {
  EXPECT_EQ(entries(menu("mnufile")), (QStringList{"mnusave", "mnuload", "mnuline8", "mnuprint", "mnuline9",
                                                   "mnuicon", "line1", "mnuexit"}));
  EXPECT_EQ(entries(menu("mnuoptions")), (QStringList{"mnufillcolor", "mnuleft", "mnuright", "mnushiftleft",
                                                      "mnushiftright", "mnuline5", "mnuboxtool", "mnufilltool"}));
  const struct {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  } items[] = {
      {"mnusave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"mnuload", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"mnuprint", "&Print", QKeySequence()},
      {"mnuicon", "&Icon Editor", QKeySequence(Qt::CTRL | Qt::Key_I)},
      {"mnufillcolor", "&Fill Color", QKeySequence(Qt::Key_F5)},
      {"mnuleft", "&Left click color", QKeySequence(Qt::Key_F1)},
      {"mnuright", "&Right click color", QKeySequence(Qt::Key_F2)},
      {"mnushiftleft", "&Shift and Left click color", QKeySequence(Qt::Key_F3)},
      {"mnushiftright", "Shift  &and Right click color", QKeySequence(Qt::Key_F4)},
      {"mnuboxtool", "&Box Tool options", QKeySequence(Qt::CTRL | Qt::Key_B)},
      {"mnufilltool", "Fill &Tool Options", QKeySequence(Qt::CTRL | Qt::Key_F)},
  };
  for (const auto& expected : items) {
    SCOPED_TRACE(expected.name);
    ASSERT_NE(item(expected.name), nullptr);
    EXPECT_EQ(item(expected.name)->text(), QString::fromLatin1(expected.caption));
    EXPECT_EQ(item(expected.name)->shortcut(), expected.shortcut);
  }
  EXPECT_EQ(menu("mnuoptions")->title(), QStringLiteral("&Options"));
  // Options follows File and Edit and comes before Tools and Zoom, of the menus there are.
  const QStringList order{"mnufile", "mnuedit", "mnuoptions", "mnutools", "mnuzoom"};
  QStringList present = entries(form.menuBar());
  present.removeIf([&](const QString& name) { return !order.contains(name); });
  QStringList expected = order;
  expected.removeIf([&](const QString& name) { return !present.contains(name); });
  EXPECT_EQ(present, expected);
}

TEST_F(Form1Files, ShortcutsOpenAPictureOntoTheCanvasAndSaveItAsABitmap) {
  SKIP_WITHOUT_TESTDATA();
  const QString picture = test::testdataPath(QStringLiteral("bmpsuite/g/rgb24.bmp"));
  const QString saved = dir.filePath("saved.bmp");
  scripted.dialog.answers = {DialogAnswer::file(picture), DialogAnswer::file(saved)};

  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(scripted.dialog.answers.size() == 1u) << "Ctrl+O showed no dialog";
  EXPECT_EQ(form.canvas()->size(), QSize(127, 64));
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);

  const QImage expected(picture);
  EXPECT_TRUE(testing::samePixels(form.context().surfaces.mirror.pixels(), expected));
  EXPECT_TRUE(testing::samePixels(form.context().surfaces.mirror.pixels(), QImage(saved, "BMP")));
}

TEST_F(Form1Files, ASwatchClickChoosesItsColourAndHoverExplainsIt) {
  constexpr Colour kChosen = 0x00A0B0;
  scripted.dialog.answers = {DialogAnswer::colour(kChosen)};
  QTest::mouseClick(swatch("Picture3"), Qt::LeftButton);
  EXPECT_EQ(Colour(state.leftColor), kChosen);
  EXPECT_EQ(swatch("Picture3")->colour(), kChosen);
  EXPECT_EQ(form.context().surfaces.canvas.penColour(), kChosen);

  QTest::mouseMove(swatch("Picture12"));
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("help"))->text(),
            QStringLiteral("Color used when holdiong shift and drawing with the right mouse button. Double click to change."));
}

TEST_F(Form1Files, CtrlIOpensOneIconEditorWithoutBlockingAndBringsItForward) {
  QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
  auto* editor = form.findChild<QMainWindow*>(QStringLiteral("frmicon"));
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(editor->isModal());
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("Icon Editor"));

  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(form.findChildren<QMainWindow*>(QStringLiteral("frmicon")).size(), 1);
  EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
}

TEST_F(Form1Files, OptionShortcutsShowTheOptionWindowsWithoutBlocking) {
  QTest::keyClick(&form, Qt::Key_B, Qt::ControlModifier);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
  for (const char* name : {"Form2", "filltyp"}) {
    SCOPED_TRACE(name);
    auto* window = form.findChild<QDialog*>(QString::fromLatin1(name));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
  }
}

}  // namespace
}  // namespace velmora
