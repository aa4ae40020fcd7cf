#pragma once

#include "platform/pictures/picture_file.h"

namespace velmora {

class PictureStream;

// Decodes a JPEG with libjpeg, row by row into the picture's bands, turned the way its camera
// recorded. The size limit is checked from the header before any pixel is allocated, and data
// too short to hold the declared picture is refused. A file that ends early gives the rows it
// holds and grey for the rest, as the library decodes it.
PictureLoad readJpeg(PictureStream& stream);

}  // namespace velmora
