// Edit > Paste of a picture another program put on the desktop's clipboard (in-process on the
// offscreen platform): it is read by the picture loader, so one over the size limit is refused
// with the loader's reason before any pixel is made, and nothing waits to be placed.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtEndian>

#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "platform/raster/pixel_buffer.h"
#include "support/desktop_clipboard_window.h"

namespace velmora {
namespace {

// The head of a PNG: signature and header chunk, declaring `width` x `height` grey pixels.
QByteArray pngHead(quint32 width, quint32 height) {
  QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  char size[8];
  qToBigEndian(width, size);
  qToBigEndian(height, size + 4);
  png.append(size, 8);
  png.append("\x08\0\0\0\0\0\0\0\0", 9);  // 8-bit grey, then a checksum left for the reader to judge
  return png;
}

class PasteLimit : public ::testing::Test, protected testing::DesktopClipboardWindow {
 protected:
  void SetUp() override {
    QGuiApplication::clipboard()->setText(QStringLiteral("probe"));
    if (QGuiApplication::clipboard()->text() != QStringLiteral("probe")) GTEST_SKIP() << "no clipboard here";
    startUp();
  }
  void offer(const QString& type, const QByteArray& data) {
    auto* offered = new QMimeData;
    offered->setData(type, data);
    QGuiApplication::clipboard()->setMimeData(offered);
  }
  void paste() { form.findChild<QAction*>(QStringLiteral("mnupaste"))->trigger(); }

};

TEST_F(PasteLimit, APictureOverTheLimitIsRefusedWithTheReasonAndNothingWaits) {
  offer(QStringLiteral("image/png"), pngHead(25000, 20000));
  paste();
  ASSERT_EQ(scripted.messageBox.warnings.size(), 1u);
  const QString& message = scripted.messageBox.warnings[0];
  EXPECT_TRUE(message.startsWith(QStringLiteral("Velmora could not paste the picture on the clipboard."))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("25000 x 20000 pixels"))) << message.toStdString();
  EXPECT_FALSE(form.context().session.pastePending);
  EXPECT_TRUE(form.context().surfaces.paster.isEmpty());
}

TEST_F(PasteLimit, DataThatIsNoPictureIsRefusedAndAPictureWithinTheLimitWaits) {
  offer(QStringLiteral("image/tiff"), QByteArray("II*\0", 4));
  paste();
  ASSERT_EQ(scripted.messageBox.warnings.size(), 1u);
  EXPECT_FALSE(form.context().session.pastePending);

  desktopClipboard.setPicture(Picture::bitmap(PixelBuffer::filled(6, 4, 0xFFFF0000u)));
  paste();
  EXPECT_EQ(scripted.messageBox.warnings.size(), 1u);
  EXPECT_TRUE(form.context().session.pastePending);
  EXPECT_EQ(form.context().surfaces.paster.width(), 6);
}

}  // namespace
}  // namespace velmora
