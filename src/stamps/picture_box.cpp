/*
 * Keeps one picture and paints it inside a frame: setPicture stores it and schedules a repaint,
 * and paintEvent draws the frame first, then the picture.
 */
#include "stamps/picture_box.h"

#include <QPainter>

#include "platform/raster/picture_image.h"

namespace velmora {

PictureBox::PictureBox(const QString& name, Fit fit, QWidget* parent) : QFrame(parent), fit_(fit) {
  setObjectName(name);
}

void PictureBox::setPicture(const Picture& picture) {
  picture_ = picture;
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (picture_.isEmpty()) return;
  QPainter painter(this);
  const QRect inside = contentsRect();
  // Without the clip, a picture larger than the inside would paint over the frame.
  painter.setClipRect(inside);
  const QImage image = imageView(picture_);
  if (fit_ == Fit::Stretch) {
    painter.drawImage(inside, image);
  } else {
    painter.drawImage(inside.topLeft(), image);
  }
}

}  // namespace velmora
