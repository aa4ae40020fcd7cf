#pragma once

#include <QByteArray>

#include "platform/raster/pixel_buffer.h"

namespace velmora {

// The pixels as the bytes of a PNG file: 8 bits for each of red, green and blue, every pixel as
// it is (the pictures saved are opaque). Empty when the PNG library fails.
QByteArray encodePng(const PixelBuffer& pixels);

}  // namespace velmora
