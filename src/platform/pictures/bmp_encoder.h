#pragma once

#include "platform/pictures/atomic_file.h"
#include "platform/raster/pixel_buffer.h"

namespace velmora {

// Hands the pixels over as an uncompressed 24-bit BMP (bottom-up rows padded to 4 bytes, at
// 2835 pixels a metre, 72 dpi), a block of rows at a time; alpha is dropped. Returns false as
// soon as a write fails.
bool writeBmp(const PixelBuffer& pixels, const ChunkWriter& write);

}  // namespace velmora
