/*
 * Paints one flat colour and passes left presses and mouse moves on to callbacks that may be left
 * unset.
 */
#include "mainwindow/colour_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/raster/pixel_format.h"

namespace velmora {

ColourBox::ColourBox(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Without tracking, Qt reports moves only while a button is held, and onHover would miss the
  // rest.
  setMouseTracking(true);
}

void ColourBox::setColour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void ColourBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgb(pixelFromColour(colour_)));
}

void ColourBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick) onClick();
}

void ColourBox::mouseMoveEvent(QMouseEvent*) {
  if (onHover) onHover();
}

}  // namespace velmora
