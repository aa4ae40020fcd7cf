#pragma once

#include <vector>

#include <QByteArray>

#include "platform/raster/picture.h"
#include "stamps/stamp_art.h"

namespace velmora {

// The library's stamps as the program uses them: icons made from the drawn art.

// One stamp's art as a 16-colour ICO file holding its 32 x 32 and its 16 x 16 image.
QByteArray stampIcoFile(const StampArt& art);

// The library in library order: each stamp as our icon decoder reads its ICO file, which gives
// the 32 x 32 image. Made once, on first use.
const std::vector<Picture>& libraryStamps();

}  // namespace velmora
