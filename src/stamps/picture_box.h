#pragma once

#include <QFrame>

#include "platform/raster/picture.h"

namespace velmora {

// A picture holder of the stamp windows: shows its picture from the top-left corner of its
// inside, at the picture's own size and cut off at the edges, or stretched to fill the inside.
// An icon's clear pixels show the holder's background.
class PictureBox : public QFrame {
  Q_OBJECT

 public:
  enum class Fit { OwnSize, Stretch };

  PictureBox(const QString& name, Fit fit, QWidget* parent);

  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Fit fit_;
  Picture picture_;
};

}  // namespace velmora
