#pragma once

#include <QFrame>

#include "platform/raster/picture.h"

namespace velmora {

// mini: a picture stretched to the box inside a thin border.
class IconPreviewBox : public QFrame {
  Q_OBJECT

 public:
  explicit IconPreviewBox(QWidget* parent);

  void setPicture(const Picture& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Picture picture_;
};

}  // namespace velmora
