#pragma once

#include "platform/pictures/picture_file.h"

namespace velmora {

class PictureStream;

// Decodes a PNG with the PNG library, row by row into the picture's bands. The size limit is
// checked from the header before any pixel is allocated, data too short to hold the declared
// picture is refused, and the stream is read no further than the last row. A bitmap drops
// the alpha; an icon keeps pixels of at least half alpha, the others becoming transparent.
enum class PngAs { Bitmap, Icon };
PictureLoad readPng(PictureStream& stream, PngAs as);

}  // namespace velmora
