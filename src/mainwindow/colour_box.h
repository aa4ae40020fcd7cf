#pragma once

#include <functional>

#include <QWidget>

#include "platform/raster/colour.h"

namespace velmora {

// A swatch: a box of solid colour that reports clicks and the mouse passing over it.
class ColourBox : public QWidget {
  Q_OBJECT

 public:
  ColourBox(const QString& name, QWidget* parent);

  void setColour(Colour colour);
  Colour colour() const { return colour_; }

  std::function<void()> onClick;
  std::function<void()> onHover;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Colour colour_ = kBlack;
};

}  // namespace velmora
