/*
 * Shows a picture scaled to fill a framed box, repainting only when a different picture arrives.
 */
#include "iconedit/icon_preview_box.h"

#include <QPainter>

#include "platform/raster/picture_image.h"

namespace velmora {

IconPreviewBox::IconPreviewBox(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("mini"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
}

void IconPreviewBox::setPicture(const Picture& picture) {
  // Pictures sharing one pixel buffer count as the same, so setting the same one again costs no
  // repaint.
  if (picture.sharedPixels() == picture_.sharedPixels()) return;
  picture_ = picture;
  update();
}

void IconPreviewBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (picture_.isEmpty()) return;
  QPainter painter(this);
  // contentsRect leaves out the frame, so the picture does not cover the border painted first.
  painter.drawImage(contentsRect(), imageView(picture_));
}

}  // namespace velmora
