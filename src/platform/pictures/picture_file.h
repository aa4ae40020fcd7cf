#pragma once

#include <QByteArray>
#include <QString>

#include "platform/pictures/file_result.h"
#include "platform/pictures/picture_limits.h"
#include "platform/raster/picture.h"

namespace velmora {

struct PictureLoad {
  Picture picture;
  QString error;  // empty on success
  bool ok() const { return error.isEmpty(); }
};

// Reads a BMP, ICO, PNG or JPEG (told apart by content) with our own decoders and the PNG and
// JPEG libraries, or a GIF through Qt's reader. An empty name gives an empty picture. Pictures
// over the size limit are refused before any pixel is allocated. A smaller `limit` is judged
// from the file's head where the head tells the size, and on the decoded picture otherwise.
PictureLoad loadPictureFile(const QString& path, const PictureLimit& limit = kPictureLimit);
PictureLoad decodePicture(const QByteArray& bytes);

// Writes the picture as an uncompressed 24-bit BMP, whatever the name says.
FileResult saveBitmapFile(const Picture& picture, const QString& path);
// Writes the picture as a PNG file (8-bit RGB, lossless), whatever the name says.
FileResult savePngFile(const Picture& picture, const QString& path);
// Writes the picture in its own kind: an ICO for an icon, a 24-bit BMP otherwise.
FileResult savePictureFile(const Picture& picture, const QString& path);

}  // namespace velmora
