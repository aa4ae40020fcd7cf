#pragma once

#include <span>

#include <QByteArray>

#include "platform/raster/picture.h"

namespace velmora {

// Builds an ICO file holding the icon as its one entry: a 32-bit bitmap with an AND mask for
// the transparent pixels, which every icon reader knows, up to 256 pixels a side; a PNG entry
// above that, since a directory cannot state larger sizes. Empty if the PNG cannot be made.
QByteArray encodeIco(const Picture& icon);

// Builds a 16-colour ICO file with one entry per image, in the order given (32 x 32 and
// 16 x 16 make the classic pair): 4-bit bitmaps over one shared palette, with AND masks. Empty
// when the images use more than 16 colours together, when one is larger than 256 pixels a side,
// or when there are none.
QByteArray encodeSixteenColourIco(std::span<const Picture> images);

}  // namespace velmora
