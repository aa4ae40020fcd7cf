/*
 * Picks the file format from the ending of the name, ignoring case, and hands the writing to the
 * picture file functions.
 */
#include "platform/pictures/named_picture_save.h"

#include "platform/pictures/picture_file.h"

namespace velmora {

FileResult savePictureUnderName(const Picture& picture, const QString& path) {
  if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return savePngFile(picture, path);
  // An empty picture also goes this way, as saveBitmapFile reports that there is nothing to save.
  if (!path.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive) || picture.isEmpty())
    return saveBitmapFile(picture, path);
  if (picture.width() > kLargestIconSide || picture.height() > kLargestIconSide)
    return FileResult::failure(QStringLiteral("An icon holds at most %1 x %1 pixels.").arg(kLargestIconSide));
  // savePictureFile writes an ICO only for a picture marked as an icon.
  return savePictureFile(Picture::icon(picture.sharedPixels()), path);
}

}  // namespace velmora
