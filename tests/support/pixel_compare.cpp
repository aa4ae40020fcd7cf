/*
 * Compares pictures exactly, size first and then row by row, so that no row is read past the end
 * of the smaller one. Pictures go through their pixel buffers, and Qt images are first brought to
 * the buffers' pixel layout.
 */
#include "pixel_compare.h"

#include <algorithm>

namespace velmora::testing {

bool samePixels(const PixelBuffer& pixels, const PixelBuffer& other) {
  if (pixels.width() != other.width() || pixels.height() != other.height()) return false;
  for (int y = 0; y < pixels.height(); ++y) {
    // Rows of a band the two share are the same pixels.
    if (pixels.row(y) != other.row(y) && !std::equal(pixels.row(y), pixels.row(y) + pixels.width(), other.row(y))) {
      return false;
    }
  }
  return true;
}

bool samePicture(const Picture& a, const Picture& b) {
  if (a.kind() != b.kind() || a.width() != b.width() || a.height() != b.height()) return false;
  // An empty pair is settled before pixels() is dereferenced. Kind has already been compared, so
  // an icon never equals a bitmap of the same pixels.
  return a.isEmpty() || samePixels(*a.pixels(), *b.pixels());
}

std::vector<Pixel> pixelsInOrder(const PixelBuffer& pixels) {
  std::vector<Pixel> all;
  all.reserve(pixels.pixelCount());
  for (int y = 0; y < pixels.height(); ++y) all.insert(all.end(), pixels.row(y), pixels.row(y) + pixels.width());
  return all;
}

bool samePixels(const PixelBuffer& pixels, const QImage& image) {
  if (pixels.width() != image.width() || pixels.height() != image.height()) return false;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    // Each line is fetched through Qt because the image's stride is its own; the cast relies on
    // Pixel being 32 bits wide.
    const auto* line = reinterpret_cast<const Pixel*>(argb.constScanLine(y));
    if (!std::equal(line, line + argb.width(), pixels.row(y))) return false;
  }
  return true;
}

}  // namespace velmora::testing
