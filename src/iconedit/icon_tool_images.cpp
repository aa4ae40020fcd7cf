/*
 * Paints the small tool-bar pictures with vector shapes on a 16-unit square. iconToolImage picks a
 * drawing function from a table by button number and hands it to paintedIcon.
 */
#include "iconedit/icon_tool_images.h"

#include <array>

#include <QPainter>
#include <QPainterPath>

#include "platform/raster/painted_image.h"

namespace velmora {
namespace {

constexpr int kImageSize = 16;
const QColor kInk(0, 0, 0);
const QColor kGlass(64, 128, 208);
const QColor kPaint(0, 144, 48);

void drawCurve(QPainter& p) {
  QPainterPath path(QPointF(2, 13));
  // The second curve starts where the first ends, at (9, 9), and leaves in nearly the same
  // direction, so the join looks smooth.
  path.cubicTo(QPointF(3, 3), QPointF(8, 3), QPointF(9, 9));
  path.cubicTo(QPointF(10, 14), QPointF(13, 12), QPointF(14, 3));
  p.setPen(QPen(kInk, 1.5));
  p.drawPath(path);
}

void drawBinoculars(QPainter& p) {
  // Two barrels joined by a bridge, with lenses at the front.
  p.setPen(QPen(kInk, 1));
  p.setBrush(kInk);
  // A one-unit pen centred on 2.5 covers 2 to 3 exactly, so the half coordinates keep the edges
  // sharp.
  p.drawRect(QRectF(2.5, 3.5, 4, 6));
  p.drawRect(QRectF(9.5, 3.5, 4, 6));
  p.drawRect(QRectF(6.5, 5.5, 3, 2));
  p.setBrush(kGlass);
  p.drawEllipse(QRectF(1.5, 9.5, 6, 5));
  p.drawEllipse(QRectF(8.5, 9.5, 6, 5));
}

void drawBucket(QPainter& p) {
  // A tipped pail with paint running from its lip.
  QPolygonF pail;
  pail << QPointF(2, 7) << QPointF(7, 2) << QPointF(12.5, 7.5) << QPointF(7.5, 12.5);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Qt::white);
  p.drawPolygon(pail);
  // The paint has no outline; the pen must go off after the pail is drawn.
  p.setPen(Qt::NoPen);
  p.setBrush(kPaint);
  p.drawRect(QRectF(12, 8, 2.5, 6.5));
}

void drawRectangle(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2.5, 3.5, 11, 9));
}

using DrawImage = void (*)(QPainter&);
// The order is the button order and must stay in step with the IconTool values, or a button would
// show another tool's picture.
constexpr std::array<DrawImage, 4> kImages = {drawCurve, drawBinoculars, drawBucket, drawRectangle};

}  // namespace

// Button 1 is entry 0; the number must be 1 to 4, as the index is not checked.
QIcon iconToolImage(int button) { return paintedIcon(kImageSize, kImages[std::size_t(button - 1)]); }

}  // namespace velmora
