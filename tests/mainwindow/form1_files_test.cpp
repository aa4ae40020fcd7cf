/*
 * Sends key presses and mouse events to the shown main window and checks what its file, colour and
 * option commands do. File and colour dialogs are answered from a scripted queue, taken in order,
 * so a test fills the queue before the key or click that opens the dialog. Results are read from
 * the surfaces, the editor state and the child windows, which are found by object name.
 */
#include <QDialog>
#include <QImage>
#include <QLabel>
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

// The form is built from state and the scripted services, so it is declared after them; it is then
// also destroyed first, while they still exist.
class Form1Files : public ::testing::Test {
 protected:
  Form1Files() {
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    // Large enough for the swatches, as the maximised window is.
    form.resize(800, 600);
    form.show();
    form.activateWindow();
    // Shortcuts reach only the active window. A constructor cannot use an ASSERT, so a failure
    // here is recorded and the test body still runs.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  ColourBox* swatch(const char* name) { return form.findChild<ColourBox*>(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

TEST_F(Form1Files, ShortcutsOpenAPictureOntoTheCanvasAndSaveItAsABitmap) {
  SKIP_WITHOUT_TESTDATA();
  const QString picture = test::testdataPath(QStringLiteral("bmpsuite/g/rgb24.bmp"));
  const QString saved = dir.filePath("saved.bmp");
  scripted.dialog.answers = {DialogAnswer::file(picture), DialogAnswer::file(saved)};

  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  // One of two answers left proves that opening used exactly one. Stopping here matters: otherwise
  // Ctrl+S would take the first answer and save over the test picture itself.
  ASSERT_TRUE(scripted.dialog.answers.size() == 1u) << "Ctrl+O showed no dialog";
  EXPECT_EQ(form.canvas()->size(), QSize(127, 64));
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);

  const QImage expected(picture);
  // The mirror is compared with Qt's own reading of the source, then with the saved file, so a
  // fault in loading and one in saving fail on different lines.
  EXPECT_TRUE(testing::samePixels(form.context().surfaces.mirror.pixels(), expected));
  EXPECT_TRUE(testing::samePixels(form.context().surfaces.mirror.pixels(), QImage(saved, "BMP")));
}

TEST_F(Form1Files, ASwatchClickChoosesItsColourAndHoverExplainsIt) {
  constexpr Colour kChosen = 0x00A0B0;
  scripted.dialog.answers = {DialogAnswer::colour(kChosen)};
  QTest::mouseClick(swatch("Picture3"), Qt::LeftButton);
  // One choice must reach the editor state, the swatch and the canvas pen alike.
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

  // The editor took the activation when it opened, so the main window needs it back before its
  // shortcut can work again.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(form.findChildren<QMainWindow*>(QStringLiteral("frmicon")).size(), 1);
  EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
}

TEST_F(Form1Files, OptionShortcutsShowTheOptionWindowsWithoutBlocking) {
  QTest::keyClick(&form, Qt::Key_B, Qt::ControlModifier);
  // The first option window may hold the activation, and Ctrl+F has to go to the main window.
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
