#pragma once

#include <vector>

#include <QImage>

#include "platform/raster/picture.h"
#include "platform/raster/pixel_buffer.h"

namespace velmora::testing {

// Whether two pictures have the same size and the same colour at every pixel (alpha included).
bool samePixels(const PixelBuffer& pixels, const PixelBuffer& other);
// As above, against an image read by Qt, compared in Qt's 0xAARRGGBB layout.
bool samePixels(const PixelBuffer& pixels, const QImage& image);
// Whether two pictures are of the same kind and size with the same pixels; two empty ones are.
bool samePicture(const Picture& a, const Picture& b);
// Every pixel, the rows one after the other.
std::vector<Pixel> pixelsInOrder(const PixelBuffer& pixels);

}  // namespace velmora::testing
