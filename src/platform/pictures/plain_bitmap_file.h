#pragma once

#include <optional>

#include "platform/pictures/file_bytes.h"
#include "platform/pictures/picture_file.h"

namespace velmora {

// Decodes a BMP of plain rows from its file a stretch at a time, so that opening it costs its
// picture and not the file's bytes as well. Gives nothing, having read no more than the head,
// for any other file, and for a bitmap whose headers reach past the head: those are decoded
// from the whole file.
std::optional<PictureLoad> readPlainBitmap(FileBytes& file);

}  // namespace velmora
