/*
 * Runs a caller's paint function on a square image and returns the result.
 */
#include "platform/raster/painted_image.h"

#include <QPainter>
#include <QPixmap>

namespace velmora {

QImage paintedImage(int size, const std::function<void(QPainter&)>& paint) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage starts with undefined pixels, so it is cleared before painting.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  painter.end();
  return image;
}

QIcon paintedIcon(int size, const std::function<void(QPainter&)>& paint) {
  return QIcon(QPixmap::fromImage(paintedImage(size, paint)));
}

}  // namespace velmora
