/*
 * Draws the tool pictures as vector strokes and fills on a small transparent image. toolBarImage()
 * picks a drawing function from kImages by button number and hands it a new painter. Each function
 * therefore starts from Qt's default pen and brush and sets what it needs, with no state carried
 * over from another picture. Coordinates are pixels from the top-left corner and must stay within
 * 0 to 16.
 */
#include "mainwindow/tool_bar_images.h"

#include <array>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "model/tool_code.h"

namespace velmora {
namespace {

const QColor kInk(0, 0, 0);
const QColor kAccent(0, 0, 192);
const QColor kPaint(208, 32, 32);

void drawFreehand(QPainter& p) {
  QPainterPath path(QPointF(2, 12));
  // The control points (7, 2) and (9, 14) lie opposite each other about the joint (8, 8), which
  // keeps the curve smooth there; moving one alone makes a kink.
  path.cubicTo(QPointF(4, 2), QPointF(7, 2), QPointF(8, 8));
  path.cubicTo(QPointF(9, 14), QPointF(12, 14), QPointF(14, 4));
  p.setPen(QPen(kInk, 1.5));
  p.drawPath(path);
}

void drawLine(QPainter& p) {
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
}

void drawCircle(QPainter& p) {
  p.setPen(QPen(kInk, 1.2));
  p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
}

void drawSpray(QPainter& p) {
  // A burst of dots thinning out from its centre.
  constexpr std::array<QPoint, 18> kDots = {{{7, 7}, {8, 8}, {6, 9}, {9, 6}, {5, 6}, {10, 9}, {8, 4},
                                             {6, 11}, {11, 7}, {4, 8}, {9, 11}, {3, 5}, {12, 4},
                                             {13, 10}, {7, 13}, {2, 10}, {10, 2}, {4, 2}}};
  p.setPen(kAccent);
  for (const QPoint& dot : kDots) p.drawPoint(dot);
}

void drawRetrieveColour(QPainter& p) {
  // A dropper: glass tube, bulb and the drop it took up.
  p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 12), QPointF(10, 6));
  // Without an outline the bulb and the drop keep exactly the size of their rectangles.
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QRectF(9.5, 1.5, 5, 5));
  p.setBrush(kPaint);
  p.drawEllipse(QRectF(1.5, 12.5, 3, 3));
}

void drawBox(QPainter& p) {
  p.setPen(QPen(kInk, 1.2));
  p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 3, 3);
}

void drawText(QPainter& p) {
  // A capital A in strokes, so the picture does not depend on the fonts installed.
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(QPointF(3, 14), QPointF(8, 2));
  p.drawLine(QPointF(8, 2), QPointF(13, 14));
  // At height 10 the slanted strokes are at x = 4.67 and 11.33, so a bar from 5 to 11 meets both
  // within their pen width.
  p.drawLine(QPointF(5, 10), QPointF(11, 10));
}

void drawMultiLine(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  const QPointF point(2.5, 13.5);
  for (const QPointF end : {QPointF(3, 2), QPointF(8, 2), QPointF(13.5, 3), QPointF(14, 8), QPointF(14, 13)})
    p.drawLine(point, end);
  // Drawn last, so that the accent dot covers the place where the five lines meet.
  p.setPen(QPen(kAccent, 2));
  p.drawPoint(point);
}

void drawFloodFill(QPainter& p) {
  // A tipped bucket pouring paint.
  QPolygonF bucket;
  bucket << QPointF(3, 6) << QPointF(8, 1.5) << QPointF(13, 6.5) << QPointF(8, 11.5);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Qt::white);
  p.drawPolygon(bucket);
  p.setPen(Qt::NoPen);
  p.setBrush(kPaint);
  p.drawEllipse(QRectF(11.5, 9, 3, 5));
}

void drawSelect(QPainter& p) {
  p.setPen(QPen(kInk, 1, Qt::DotLine));
  // With antialiasing, a pen 1 wide centred on a half coordinate fills whole pixels: the left edge
  // at 1.5 covers 1 to 2 and stays sharp.
  p.drawRect(QRectF(1.5, 2.5, 12, 10));
}

void drawStamp(QPainter& p) {
  // A rubber stamp: knob, handle, block and the mark it leaves.
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QRectF(5.5, 0.5, 5, 4));
  p.drawRect(QRectF(7, 4, 2, 4));
  p.drawRect(QRectF(3, 8, 10, 3));
  p.setBrush(kPaint);
  p.drawRect(QRectF(2, 13, 12, 2));
}

using DrawImage = void (*)(QPainter&);
// The order is the button order: entry 0 is button 1 and drawStamp, the eleventh entry, is button
// 11.
constexpr std::array<DrawImage, kToolButtonCount> kImages = {drawFreehand, drawLine,  drawCircle,    drawSpray,
                                               drawRetrieveColour, drawBox, drawText, drawMultiLine,
                                               drawFloodFill, drawSelect, drawStamp};

}  // namespace

QIcon toolBarImage(int button) {
  QImage image(kToolImageSize, kToolImageSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before anything is drawn.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  kImages[button - 1](painter);
  // Drawing has to be finished before the pixels are copied, and the painter's destructor would
  // run only after the return value is made.
  painter.end();
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace velmora
