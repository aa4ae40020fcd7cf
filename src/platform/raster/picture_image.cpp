#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

std::shared_ptr<PixelBuffer> copyPixels(const QImage& image, bool keepTransparency) {
  const QImage source = image.convertToFormat(QImage::Format_ARGB32);
  auto pixels = PixelBuffer::create(source.width(), source.height());
  for (int y = 0; y < source.height(); ++y) {
    const auto* from = reinterpret_cast<const Pixel*>(source.constScanLine(y));
    Pixel* to = pixels->row(y);
    for (int x = 0; x < source.width(); ++x) {
      const Pixel p = from[x];
      to[x] = keepTransparency && (p >> 24) < 0x80 ? 0u : (p | kOpaque);
    }
  }
  return pixels;
}

}  // namespace

QImage imageView(const PixelBuffer& pixels) {
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), pixels.width(), pixels.height(),
                qsizetype(pixels.width()) * qsizetype(sizeof(Pixel)), QImage::Format_RGB32);
}

QImage imageView(const Picture& picture) {
  if (picture.isEmpty()) return {};
  const PixelBuffer& pixels = *picture.pixels();
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), pixels.width(), pixels.height(),
                qsizetype(pixels.width()) * qsizetype(sizeof(Pixel)),
                picture.isIcon() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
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
