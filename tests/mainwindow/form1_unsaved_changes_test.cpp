#include <memory>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "platform/pictures/picture_file.h"
#include "support/canvas_pictures.h"
#include "support/pixel_compare.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

using testing::DialogAnswer;
using testing::DialogKind;

// The title, the unsaved-changes mark and the question before a picture is replaced, through the
// real window: its tool bar, canvas, shortcuts and drops.
class Form1UnsavedChanges : public ::testing::Test {
 protected:
  Form1UnsavedChanges() {
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.setProgramEnd([this] { ended = true; });
    form.resize(800, 600);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    other = dir.filePath("other picture.bmp");
    EXPECT_TRUE(saveBitmapFile(testing::patternPicture(40, 30), other).ok());
  }

  // The title as the desktop shows it, the mark in place of the placeholder.
  QString shownTitle() { return form.windowHandle()->title(); }

  void clickTool(int button) {
    QTest::mouseClick(form.findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(button), Qt::LeftButton);
  }

  // Each line lies apart from the ones before, so it changes pixels whatever was drawn already.
  void drawLine() {
    clickTool(2);
    const QPoint from(5, 5 + 3 * linesDrawn), to(60, 40 + 3 * linesDrawn);
    ++linesDrawn;
    QTest::mousePress(form.canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(form.canvas(), to);
    QTest::mouseRelease(form.canvas(), Qt::LeftButton, {}, to);
  }
  int linesDrawn = 0;

  Picture committed() { return form.context().surfaces.mirror.image(); }

  void dropOther() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(other)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.canvas(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.canvas(), &drop);
    QCoreApplication::processEvents();
  }

  QTemporaryDir dir;
  QString other;
  bool ended = false;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

TEST_F(Form1UnsavedChanges, TheTitleNamesThePicturesFileAndMarksChangesNotYetSaved) {
  EXPECT_EQ(shownTitle(), QStringLiteral("Untitled \u2013 Velmora"));
  // Choosing a tool changes no pixel.
  clickTool(3);
  EXPECT_EQ(shownTitle(), QStringLiteral("Untitled \u2013 Velmora"));
  drawLine();
  EXPECT_EQ(shownTitle(), QStringLiteral("Untitled* \u2013 Velmora"));

  scripted.dialog.answers = {DialogAnswer::file(dir.filePath("drawn [*].bmp"))};
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(shownTitle(), QStringLiteral("drawn [*].bmp \u2013 Velmora"));

  drawLine();
  EXPECT_EQ(shownTitle(), QStringLiteral("drawn [*].bmp* \u2013 Velmora"));
  // A save that fails leaves the name and the mark.
  scripted.dialog.answers = {DialogAnswer::file(dir.filePath("no such folder/x.bmp"))};
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(scripted.messageBox.warnings.size(), 1u);
  EXPECT_EQ(shownTitle(), QStringLiteral("drawn [*].bmp* \u2013 Velmora"));

  scripted.messageBox.answers = {MessageAnswer::No};
  scripted.dialog.answers = {DialogAnswer::file(other)};
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(shownTitle(), QStringLiteral("other picture.bmp \u2013 Velmora"));
  // Undo brings back a picture the file does not hold.
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  drawLine();
  EXPECT_EQ(shownTitle(), QStringLiteral("other picture.bmp* \u2013 Velmora"));
}

// Open over changes not yet saved asks as Exit does: Cancel, or Yes with a save that does not
// happen, opens nothing; Yes saves first; No opens at once. With nothing to lose nothing asks.
TEST_F(Form1UnsavedChanges, OpenOverChangesNotYetSavedAsksFirst) {
  drawLine();
  const Picture drawn = committed();

  scripted.messageBox.answers = {MessageAnswer::Cancel};
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  scripted.messageBox.answers = {MessageAnswer::Yes};
  scripted.dialog.answers = {DialogAnswer::cancel()};
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(scripted.messageBox.questions.size(), 2u);
  for (const auto& question : scripted.messageBox.questions) {
    EXPECT_EQ(question.text, QStringLiteral("SAVE CHANGES?"));
    EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
  }
  ASSERT_EQ(scripted.dialog.shown.size(), 1u);
  EXPECT_EQ(scripted.dialog.shown[0].kind, DialogKind::Save);
  EXPECT_TRUE(testing::samePixels(committed(), drawn));

  const QString kept = dir.filePath("kept.bmp");
  scripted.messageBox.answers = {MessageAnswer::Yes};
  scripted.dialog.answers = {DialogAnswer::file(kept), DialogAnswer::file(other)};
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(testing::samePixels(loadPictureFile(kept).picture, drawn));
  EXPECT_TRUE(testing::samePixels(committed(), loadPictureFile(other).picture));

  // Nothing changed since: no question.
  scripted.dialog.answers = {DialogAnswer::file(kept)};
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(testing::samePixels(committed(), drawn));

  drawLine();
  scripted.messageBox.answers = {MessageAnswer::No};
  scripted.dialog.answers = {DialogAnswer::file(other)};
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(testing::samePixels(committed(), loadPictureFile(other).picture));
  EXPECT_EQ(scripted.messageBox.questions.size(), 4u);
}

TEST_F(Form1UnsavedChanges, ADropOverChangesNotYetSavedAsksAndCancelKeepsTheDrawing) {
  drawLine();
  const Picture drawn = committed();
  scripted.messageBox.answers = {MessageAnswer::Cancel};
  dropOther();
  ASSERT_EQ(scripted.messageBox.questions.size(), 1u);
  EXPECT_EQ(scripted.messageBox.questions[0].text, QStringLiteral("SAVE CHANGES?"));
  EXPECT_TRUE(testing::samePixels(committed(), drawn));
  EXPECT_EQ(shownTitle(), QStringLiteral("Untitled* \u2013 Velmora"));

  scripted.messageBox.answers = {MessageAnswer::No};
  dropOther();
  EXPECT_TRUE(testing::samePixels(committed(), loadPictureFile(other).picture));
  EXPECT_EQ(shownTitle(), QStringLiteral("other picture.bmp \u2013 Velmora"));
  // Nothing to lose now: the next drop opens without a word.
  dropOther();
  EXPECT_EQ(scripted.messageBox.questions.size(), 2u);
}

// Marking a rectangle, and the select tool's putting back of the picture at each press, change no
// pixel of the picture: nothing to save, no question before the next Open.
TEST_F(Form1UnsavedChanges, SelectingIsNoChange) {
  scripted.dialog.answers = {DialogAnswer::file(other)};
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  clickTool(10);
  for (const QPoint end : {QPoint(30, 20), QPoint(35, 25)}) {
    QTest::mousePress(form.canvas(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(form.canvas(), end);
    QTest::mouseRelease(form.canvas(), Qt::LeftButton, {}, end);
  }
  clickTool(1);
  EXPECT_EQ(shownTitle(), QStringLiteral("other picture.bmp \u2013 Velmora"));
  scripted.dialog.answers = {DialogAnswer::file(other)};
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(scripted.messageBox.questions.empty());
}

TEST_F(Form1UnsavedChanges, CtrlQLeavesAsExitDoesAndCtrlYRedoes) {
  drawLine();
  const Picture drawn = committed();
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(testing::samePixels(committed(), drawn));
  QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(testing::samePixels(committed(), drawn));

  scripted.messageBox.answers = {MessageAnswer::Cancel};
  QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(ended);
  scripted.messageBox.answers = {MessageAnswer::No};
  QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(QFile::exists(dir.filePath("velmora.ini")));
}

TEST_F(Form1UnsavedChanges, AboutShowsTheVersion) {
  form.findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
  auto* version = form.findChild<QLabel*>(QStringLiteral("Version"));
  ASSERT_NE(version, nullptr);
  EXPECT_TRUE(version->isVisible());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$")).match(version->text()).hasMatch())
      << version->text().toStdString();
}

}  // namespace
}  // namespace velmora
