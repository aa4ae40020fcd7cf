#pragma once

#include <QImage>

#include "platform/raster/picture.h"

namespace velmora {

// Between our pictures and Qt's images, for the services that hand pictures to Qt (clipboard,
// printer, pointers, the canvas widget) or take them from it (Qt's reader, the clipboard).

// A QImage over the picture's pixels without copying them; valid while the picture lives.
// Bitmaps come out as RGB32, icons as ARGB32 (alpha 0 or 255).
QImage imageView(const Picture& picture);
QImage imageView(const PixelBuffer& pixels);

// Copies a Qt image into a new bitmap picture (alpha dropped), or into an icon picture whose
// pixels with alpha below one half become transparent.
Picture bitmapFromImage(const QImage& image);
Picture iconFromImage(const QImage& image);

}  // namespace velmora
