#pragma once

#include <QString>

#include "platform/pictures/file_result.h"
#include "platform/raster/picture.h"

namespace velmora {

// The largest picture an icon file holds in a bitmap entry, across and down.
constexpr int kLargestIconSide = 256;

// Saves the picture in the kind its name asks for: a PNG file for a name ending in ".png"; a real
// icon file for a name ending in ".ico"
// (which icon readers refuse to read as bitmap data), refused over 256 x 256 pixels; a 24-bit BMP
// for any other name.
FileResult savePictureUnderName(const Picture& picture, const QString& path);

}  // namespace velmora
