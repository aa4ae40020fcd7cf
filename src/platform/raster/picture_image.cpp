/*
 * Converts both ways between pictures and QImages. Incoming images are copied into a new buffer,
 * with alpha forced to opaque or, for icons, to either 0 or 255. Outgoing pixels are wrapped in
 * place where their memory layout allows it, so such a QImage borrows memory it does not own.
 */
#include "platform/raster/picture_image.h"

#include <algorithm>
#include <cstring>

#include <QPainter>

namespace velmora {
namespace {

// Rows in a format of their own are converted a strip at a time, so that such a picture costs a
// strip more than itself, not a second whole picture.
constexpr int kStripRows = 64;

bool holdsOurPixels(const QImage& image) {
  return image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32;
}

std::shared_ptr<PixelBuffer> copyPixels(const QImage& image, bool keepTransparency) {
  auto pixels = PixelBuffer::create(image.width(), image.height());
  // Qt keeps 0xff in the alpha byte of an RGB32 pixel; the check below holds either way.
  const bool opaque = !keepTransparency || image.format() == QImage::Format_RGB32;
  for (int top = 0; top < image.height(); top += kStripRows) {
    const int rows = std::min(kStripRows, image.height() - top);
    // An image already in a 32-bit format is only shared here, so its rows are counted from the
    // top of the image; a converted strip starts again at row 0.
    const QImage strip = holdsOurPixels(image)
                             ? image
                             : image.copy(0, top, image.width(), rows).convertToFormat(QImage::Format_ARGB32);
    const int stripTop = holdsOurPixels(image) ? top : 0;
    for (int y = 0; y < rows; ++y) {
      const auto* from = reinterpret_cast<const Pixel*>(strip.constScanLine(stripTop + y));
      Pixel* to = pixels->writableRow(top + y);
      for (int x = 0; x < image.width(); ++x) {
        const Pixel p = from[x];
        // For an icon, alpha 0x7f gives 0 and 0x80 gives an opaque pixel; a transparent pixel
        // loses its colour too.
        to[x] = !opaque && (p >> 24) < 0x80 ? 0u : (p | kOpaque);
      }
    }
  }
  return pixels;
}

}  // namespace

QImage imageView(const Picture& picture) {
  if (picture.isEmpty()) return {};
  const PixelBuffer& pixels = *picture.pixels();
  const QImage::Format format = picture.isIcon() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  const qsizetype rowBytes = qsizetype(pixels.width()) * qsizetype(sizeof(Pixel));
  if (const Pixel* whole = pixels.contiguousPixels()) {
    return QImage(reinterpret_cast<const uchar*>(whole), pixels.width(), pixels.height(), rowBytes, format);
  }
  QImage copy(pixels.width(), pixels.height(), format);
  for (int y = 0; y < pixels.height(); ++y) std::memcpy(copy.scanLine(y), pixels.row(y), std::size_t(rowBytes));
  return copy;
}

void drawPixels(QPainter& painter, const PixelBuffer& pixels, const QRect& area) {
  const QRect shown = area.intersected(QRect(0, 0, pixels.width(), pixels.height()));
  const int bandRows = pixels.bandRows();
  const qsizetype rowBytes = qsizetype(pixels.width()) * qsizetype(sizeof(Pixel));
  const int left = shown.left();
  const int right = shown.right() + 1;
  // Rounds down to the first row of a band: with 64-row bands, a top of 100 starts at 64.
  int top = shown.top() / bandRows * bandRows;
  while (top <= shown.bottom() && !shown.isEmpty()) {
    // Bands that follow one another in memory go as one image.
    const Pixel* start = pixels.rowPart(top, left, right);
    int bottom = std::min(top + bandRows, pixels.height());
    // A band joins the run only if its rows lie exactly where the image's next rows would be;
    // otherwise it begins an image of its own.
    while (bottom <= shown.bottom() &&
           pixels.rowPart(bottom, left, right) == start + std::size_t(bottom - top) * std::size_t(pixels.width()))
      bottom = std::min(bottom + bandRows, pixels.height());
    // The image spans the full width to keep the row stride, but rowPart was asked only for
    // columns left to right - 1, so drawing must stay within them.
    const QImage rows(reinterpret_cast<const uchar*>(start), pixels.width(), bottom - top, rowBytes, QImage::Format_RGB32);
    const QRect part = shown.intersected(QRect(0, top, pixels.width(), bottom - top));
    painter.drawImage(part.topLeft(), rows, part.translated(0, -top));
    top = bottom;
  }
}

Picture bitmapFromImage(const QImage& image) {
  if (image.isNull()) return {};
  return Picture::bitmap(copyPixels(image, false));
}

Picture iconFromImage(const QImage& image) {
  if (image.isNull()) return {};
  return Picture::icon(copyPixels(image, true));
}

}  // namespace velmora
