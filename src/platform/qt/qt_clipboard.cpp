#include "platform/qt/qt_clipboard.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/qt/clipboard_picture.h"
#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

const QMimeData* contents() { return QGuiApplication::clipboard()->mimeData(); }

}  // namespace

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::setPicture(const Picture& picture) {
  if (picture.isEmpty()) {
    // Copying nothing leaves nothing to paste, not the last program's data.
    clear();
    return;
  }
  auto* data = new QMimeData;
  // A deep copy: the clipboard outlives the picture's pixels.
  data->setImageData(imageView(picture).copy());
  markAsOwnPicture(*data);
  QGuiApplication::clipboard()->setMimeData(data);
}

bool QtClipboard::hasText() const {
  const QMimeData* data = contents();
  return data && data->hasText();
}

// Programs that offer no platform image still name their image types.
bool QtClipboard::hasBitmap() const {
  const QMimeData* data = contents();
  if (!data) return false;
  if (data->hasImage()) return true;
  const QStringList formats = data->formats();
  return std::any_of(formats.begin(), formats.end(),
                     [](const QString& format) { return format.startsWith(QLatin1String("image/")); });
}

PictureLoad QtClipboard::picture() const {
  const QMimeData* data = contents();
  return data ? clipboardPicture(*data) : PictureLoad{};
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
