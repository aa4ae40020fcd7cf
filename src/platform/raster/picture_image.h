#pragma once

#include <QImage>
#include <QRect>

#include "platform/raster/picture.h"

class QPainter;

namespace velmora {

// Between our pictures and Qt's images, for the services that hand pictures to Qt (clipboard,
// printer, pointers, the canvas widget) or take them from it (Qt's reader, the clipboard).

// A QImage of the picture: over its pixels where they lie in one block (valid while the picture
// lives), else a copy of them. Bitmaps come out as RGB32, icons as ARGB32 (alpha 0 or 255).
QImage imageView(const Picture& picture);

// Paints the pixels of `area` at the same place, a band at a time, copying nothing.
void drawPixels(QPainter& painter, const PixelBuffer& pixels, const QRect& area);

// Copies a Qt image into a new bitmap picture (alpha dropped), or into an icon picture whose
// pixels with alpha below one half become transparent.
Picture bitmapFromImage(const QImage& image);
Picture iconFromImage(const QImage& image);

}  // namespace velmora
