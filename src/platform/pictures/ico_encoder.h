#pragma once

#include <QByteArray>

#include "platform/raster/picture.h"

namespace velmora {

// Builds an ICO file holding the icon as its one entry: a 32-bit bitmap with an AND mask for
// the transparent pixels, which every icon reader knows, up to 256 pixels a side; a PNG entry
// above that, since a directory cannot state larger sizes. Empty if the PNG cannot be made.
QByteArray encodeIco(const Picture& icon);

}  // namespace velmora
