// Copy and paste between Velmora and another program, xclip, through the desktop's clipboard.
// They need a real X server and xclip: scripts/clipboard_exchange.sh runs them on a private one.
// Elsewhere (the offscreen platform of the other tests) they skip.
#include <QToolButton>
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "platform/raster/pixel_format.h"
#include "support/canvas_pictures.h"
#include "support/pixel_compare.h"
#include "support/desktop_clipboard_window.h"

namespace velmora {
namespace {

constexpr int kTimeoutMs = 10000;

class ClipboardExchange : public ::testing::Test, protected testing::DesktopClipboardWindow {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a real X server";
    xclip_ = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xclip_.isEmpty()) GTEST_SKIP() << "needs xclip";
    startUp();
    form.show();
    testing::openOnCanvas(form.context(), testing::patternPicture(40, 30));
    form.refresh();
  }

  // Runs xclip on the clipboard while this program goes on answering the X server, which xclip's
  // requests for our data need.
  QByteArray xclip(QStringList arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(xclip_, QStringList{QStringLiteral("-selection"), QStringLiteral("clipboard")} + arguments);
    EXPECT_TRUE(process.waitForStarted(kTimeoutMs));
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kTimeoutMs));
    return process.readAllStandardOutput();
  }
  QAction* action(const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }

  QString xclip_;
};

TEST_F(ClipboardExchange, ASelectionCopiedHereIsReadByAnotherProgram) {
  QTest::mouseClick(form.findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(10), Qt::LeftButton);
  QTest::mousePress(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 25));
  QTest::mouseMove(form.canvas(), QPoint(5, 3));
  QTest::mouseRelease(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 3));
  action("mnucopy")->trigger();

  const QByteArray targets = xclip({QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o")});
  EXPECT_TRUE(targets.contains("image/png")) << targets.toStdString();
  EXPECT_TRUE(targets.contains("image/bmp")) << targets.toStdString();
  const QImage read = QImage::fromData(xclip({QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")}));
  ASSERT_EQ(read.size(), QSize(25, 22));
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 25; ++x)
      ASSERT_EQ(colourFromPixel(read.pixel(x, y)), testing::patternColour(5 + x, 3 + y)) << x << "," << y;
}

TEST_F(ClipboardExchange, APictureFromAnotherProgramIsPastedAndPlaced) {
  QImage image(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) image.setPixel(x, y, qRgb(200 - 20 * x, 30 * y, 90));
  const QString path = dir.filePath(QStringLiteral("offered.png"));
  ASSERT_TRUE(image.save(path, "PNG"));
  xclip({QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-i"), path});
  // The clipboard can be read before its change notice arrives; Paste follows the notice.
  ASSERT_TRUE(QTest::qWaitFor([&] { return desktopClipboard.hasBitmap(); }, kTimeoutMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return action("mnupaste")->isEnabled(); }, kTimeoutMs));

  action("mnupaste")->trigger();
  QTest::mouseMove(form.canvas(), QPoint(12, 9));
  // A real X server reports the move some time later; the outline must be there before the press.
  const CanvasSession& session = form.context().session;
  ASSERT_TRUE(QTest::qWaitFor([&] { return session.placeX == 12 && session.placeY == 9; }, kTimeoutMs));
  QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(12, 9));
  const DrawingSurface& mirror = form.context().surfaces.mirror;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      ASSERT_EQ(mirror.readPoint(12 + x, 9 + y), colourFromPixel(image.pixel(x, y))) << x << "," << y;
  EXPECT_TRUE(testing::samePixels(form.context().surfaces.canvas.image(), mirror.image()));
}

// A small file of a picture over the limit is refused from its head with the loader's reason,
// before any pixel is made, and nothing waits to be placed.
TEST_F(ClipboardExchange, APictureOverTheLimitFromAnotherProgramIsRefusedWithAMessage) {
  QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x61\xa8\0\0\x4e\x20\x08\0\0\0\0\0\0\0\0", 33);
  const QString path = dir.filePath(QStringLiteral("huge.png"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
  }
  xclip({QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-i"), path});
  ASSERT_TRUE(QTest::qWaitFor([&] { return desktopClipboard.hasBitmap(); }, kTimeoutMs));
  action("mnupaste")->trigger();
  ASSERT_EQ(scripted.messageBox.warnings.size(), 1u);
  EXPECT_TRUE(scripted.messageBox.warnings[0].contains(QStringLiteral("25000 x 20000 pixels")));
  EXPECT_FALSE(form.context().session.pastePending);
}

// No change notice comes for what was on the clipboard before a window was made.
TEST_F(ClipboardExchange, WhatAnotherProgramLeftBeforeTheWindowWasMadeCanBePastedAtOnce) {
  xclip({QStringLiteral("-i")}, "left before");
  ASSERT_TRUE(QTest::qWaitFor([&] { return desktopClipboard.hasText(); }, kTimeoutMs));
  EditorState laterState;
  Form1 later{laterState, services};
  EXPECT_TRUE(later.findChild<QAction*>(QStringLiteral("mnupaste"))->isEnabled());
}

TEST_F(ClipboardExchange, TextFromAnotherProgramGoesToTheTextToolOnYes) {
  xclip({QStringLiteral("-i")}, "from xclip");
  ASSERT_TRUE(QTest::qWaitFor([&] { return desktopClipboard.hasText(); }, kTimeoutMs));
  scripted.messageBox.answers = {MessageAnswer::Yes};
  action("mnupaste")->trigger();
  EXPECT_EQ(scripted.messageBox.questions.size(), 1u);
  EXPECT_TRUE(form.context().session.textPending);
  EXPECT_EQ(form.context().session.pendingText, QStringLiteral("from xclip"));
}

}  // namespace
}  // namespace velmora
