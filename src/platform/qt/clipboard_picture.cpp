#include "platform/qt/clipboard_picture.h"

#include <QImage>

#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

constexpr char kOwnPicture[] = "velmoraOwnPicture";

QString offeredType(const QMimeData& data) {
  const QStringList offered = data.formats();
  for (const QString& type : clipboardPictureTypes()) {
    if (offered.contains(type, Qt::CaseInsensitive)) return type;
  }
  // Any other image type still goes to the loader, which names what it cannot open.
  for (const QString& type : offered) {
    if (type.startsWith(QLatin1String("image/"), Qt::CaseInsensitive)) return type;
  }
  return {};
}

}  // namespace

const QStringList& clipboardPictureTypes() {
  static const QStringList types{
      QStringLiteral("image/png"),    QStringLiteral("image/bmp"),
      QStringLiteral("image/x-bmp"),  QStringLiteral("image/x-ms-bmp"),
      QStringLiteral("image/x-icon"), QStringLiteral("image/vnd.microsoft.icon"),
      QStringLiteral("image/gif"),    QStringLiteral("image/jpeg"),
  };
  return types;
}

void markAsOwnPicture(QMimeData& data) { data.setProperty(kOwnPicture, true); }

PictureLoad clipboardPicture(const QMimeData& data) {
  if (data.property(kOwnPicture).toBool()) return {bitmapFromImage(qvariant_cast<QImage>(data.imageData())), {}};
  const QString type = offeredType(data);
  if (type.isEmpty()) return {};
  PictureLoad load = decodePicture(data.data(type));
  // What comes off the clipboard is a bitmap: an icon's transparency is dropped.
  if (load.picture.isIcon()) load.picture = bitmapFromImage(imageView(load.picture));
  return load;
}

}  // namespace velmora
