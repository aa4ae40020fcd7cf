#include "pixel_compare.h"

#include <algorithm>

namespace velmora::testing {

bool samePixels(const PixelBuffer& pixels, const PixelBuffer& other) {
  return pixels.width() == other.width() && pixels.height() == other.height() &&
         std::equal(pixels.data(), pixels.data() + pixels.pixelCount(), other.data());
}

bool samePixels(const PixelBuffer& pixels, const QImage& image) {
  if (pixels.width() != image.width() || pixels.height() != image.height()) return false;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const Pixel*>(argb.constScanLine(y));
    if (!std::equal(line, line + argb.width(), pixels.row(y))) return false;
  }
  return true;
}

}  // namespace velmora::testing
