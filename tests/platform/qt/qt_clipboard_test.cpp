/*
 * Checks pictures and text passing through the clipboard in both directions, with
 * QGuiApplication's clipboard playing the other program. The fixture first proves that the
 * platform keeps what it is given, then clears it, so a test sees just what it put there itself.
 */
#include "platform/qt/qt_clipboard.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/raster/pixel_buffer.h"

namespace velmora {
namespace {

// The clipboard is the desktop's (in-process on the offscreen platform), so every test starts
// it empty and skips where the platform has none.
class QtClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QGuiApplication::clipboard()->setText(QStringLiteral("probe"));
    if (QGuiApplication::clipboard()->text() != QStringLiteral("probe")) {
      // Skipping in SetUp also keeps the test body from running.
      GTEST_SKIP() << "this platform keeps nothing on its clipboard";
    }
    clipboard.clear();
  }

  QtClipboard clipboard;
};

TEST_F(QtClipboardTest, PictureComesBackWithTheSamePixels) {
  auto pixels = PixelBuffer::filled(3, 2, 0xFF102030u);
  // One odd pixel in the bottom right corner makes a flipped or mirrored copy differ from the
  // original.
  pixels->writableRow(1)[2] = 0xFFFFFFFFu;
  clipboard.setPicture(Picture::bitmap(pixels));

  EXPECT_TRUE(clipboard.hasBitmap());
  const Picture back = clipboard.picture().picture;
  // Kind and size are asserted, not just expected, because the loops below would read outside a
  // smaller picture.
  ASSERT_EQ(back.kind(), Picture::Kind::Bitmap);
  ASSERT_EQ(back.width(), 3);
  ASSERT_EQ(back.height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back.pixels()->row(y)[x], pixels->row(y)[x]);
  }
}

TEST_F(QtClipboardTest, TextFromAnotherProgramIsTextNotABitmap) {
  QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
  EXPECT_TRUE(clipboard.hasText());
  EXPECT_FALSE(clipboard.hasBitmap());
  EXPECT_EQ(clipboard.text(), QStringLiteral("hello"));

  clipboard.clear();
  EXPECT_FALSE(clipboard.hasText());
}

TEST_F(QtClipboardTest, AnImageOfferedOnlyAsAFileFormatCounts) {
  // Some programs offer image/png data without a platform image.
  QImage image(2, 1, QImage::Format_RGB32);
  // Red and green differ in their channels, so swapped colours or swapped columns show. PNG is
  // lossless, which allows exact comparison.
  image.setPixel(0, 0, 0xFFFF0000u);
  image.setPixel(1, 0, 0xFF00FF00u);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "PNG"));
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/png"), png);
  // The clipboard takes ownership of data, so the test doesn't delete it.
  QGuiApplication::clipboard()->setMimeData(data);

  EXPECT_TRUE(clipboard.hasBitmap());
  const Picture back = clipboard.picture().picture;
  ASSERT_EQ(back.width(), 2);
  EXPECT_EQ(back.pixels()->row(0)[0], 0xFFFF0000u);
  EXPECT_EQ(back.pixels()->row(0)[1], 0xFF00FF00u);
}

}  // namespace
}  // namespace velmora
