#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

const QMimeData* contents() { return QGuiApplication::clipboard()->mimeData(); }

// The first image/* format on offer; programs that offer no platform image still name theirs.
QString imageFormatOf(const QMimeData& data) {
  for (const QString& format : data.formats()) {
    if (format.startsWith(QLatin1String("image/"))) return format;
  }
  return {};
}

}  // namespace

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::setPicture(const Picture& picture) {
  if (picture.isEmpty()) {
    // Copying nothing leaves nothing to paste, not the last program's data.
    clear();
    return;
  }
  // A deep copy: the clipboard outlives the picture's pixels.
  QGuiApplication::clipboard()->setImage(imageView(picture).copy());
}

bool QtClipboard::hasText() const {
  const QMimeData* data = contents();
  return data && data->hasText();
}

bool QtClipboard::hasBitmap() const {
  const QMimeData* data = contents();
  return data && (data->hasImage() || !imageFormatOf(*data).isEmpty());
}

Picture QtClipboard::picture() const {
  QImage image = QGuiApplication::clipboard()->image();
  if (image.isNull()) {
    if (const QMimeData* data = contents()) {
      const QString format = imageFormatOf(*data);
      if (!format.isEmpty()) image = QImage::fromData(data->data(format));
    }
  }
  return bitmapFromImage(image);
}

QString QtClipboard::text() const { return QGuiApplication::clipboard()->text(); }

void QtClipboard::setChangeHandler(std::function<void()> changed) {
  QObject::disconnect(watching_);
  if (!changed) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Only the clipboard proper: the X11 primary selection changes with every text marked anywhere.
  watching_ = QObject::connect(clipboard, &QClipboard::changed, clipboard, [changed](QClipboard::Mode mode) {
    if (mode == QClipboard::Clipboard) changed();
  });
}

}  // namespace velmora
