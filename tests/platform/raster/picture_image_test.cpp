#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/raster/picture_image.h"
#include "platform/raster/pixel_buffer.h"

namespace velmora {
namespace {

Pixel patternAt(int x, int y) { return kOpaque | Pixel(y << 16 | x); }

// The canvas widget paints straight from the bands. On a wide picture whose bands are still
// coming in parts after a narrow write, what it shows of a rectangle is the picture: the write
// where it was made and the shared pixels elsewhere, across parts never brought in before.
TEST(PictureImageDrawing, ShowsBandsStillComingInParts) {
  constexpr int kWidth = 4096, kHeight = 40;
  auto original = PixelBuffer::create(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) original->writableRow(y)[x] = patternAt(x, y);
  }
  auto written = original->share();
  ASSERT_TRUE(written->copiesBandsInParts());
  const QRect write(1000, 5, 30, 20);
  for (int y = write.top(); y <= write.bottom(); ++y) {
    Pixel* row = written->writableRowPart(y, write.left(), write.right() + 1);
    for (int x = write.left(); x <= write.right(); ++x) row[x] = kOpaque;
  }

  const QRect shown(700, 3, 2500, 30);
  QImage painted(kWidth, kHeight, QImage::Format_RGB32);
  painted.fill(Qt::white);
  QPainter painter(&painted);
  drawPixels(painter, *written, shown);
  painter.end();
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(painted.constScanLine(y));
    for (int x = shown.left(); x <= shown.right(); ++x) {
      const Pixel expected = write.contains(x, y) ? kOpaque : patternAt(x, y);
      ASSERT_EQ(row[x], expected) << x << ", " << y;
    }
  }
}

// A picture Qt hands over in another pixel format comes over a strip at a time; every row, the
// last short strip's too, must land where it belongs, with transparency kept only for icons.
TEST(PictureImageCopy, EveryFormatArrivesRowForRow) {
  constexpr int kWidth = 7, kHeight = 150;
  QImage source(kWidth, kHeight, QImage::Format_ARGB32);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool clear = (x + y) % 5 == 0;
      source.setPixel(x, y, clear ? 0x00000000u : 0xff000000u | QRgb(y << 16 | x << 8 | (x * y) % 256));
    }
  }
  for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_RGB888, QImage::Format_RGBA64, QImage::Format_Indexed8}) {
    const QImage image = source.convertToFormat(format);
    const QImage expected = image.convertToFormat(QImage::Format_ARGB32);
    const Picture bitmap = bitmapFromImage(image);
    const Picture icon = iconFromImage(image);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Pixel p = expected.pixel(x, y);
        const bool transparent = (p >> 24) < 0x80;
        ASSERT_EQ(bitmap.pixels()->row(y)[x], p | kOpaque) << format << " at " << x << ", " << y;
        ASSERT_EQ(icon.pixels()->row(y)[x], transparent ? 0u : (p | kOpaque)) << format << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
