/*
 * Turns sketch calls into QPainter calls, converting colours, points and rectangles on the way.
 * Pen and brush are kept in the painter, so each setting governs the shapes drawn after it until
 * it is replaced.
 */
#include "platform/raster/sketch.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/raster/painted_image.h"

namespace velmora {
namespace {

// Red is in the low byte: 0x0000FF gives QColor(255, 0, 0).
QColor qtColour(Colour colour) { return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF); }

QPointF qtPoint(SketchPoint p) { return {p.x, p.y}; }

QRectF qtRect(SketchRect r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

void Sketch::pen(Colour colour, double width, SketchStroke stroke) {
  // A new QPen is solid with square caps, so SketchStroke::Square needs no case of its own.
  QPen pen(qtColour(colour), width);
  if (stroke == SketchStroke::Round) pen.setCapStyle(Qt::RoundCap);
  if (stroke == SketchStroke::Dotted) pen.setStyle(Qt::DotLine);
  painter_.setPen(pen);
}

void Sketch::noPen() { painter_.setPen(Qt::NoPen); }

void Sketch::brush(Colour colour) { painter_.setBrush(qtColour(colour)); }

void Sketch::point(SketchPoint at) { painter_.drawPoint(qtPoint(at)); }

void Sketch::line(SketchPoint from, SketchPoint to) { painter_.drawLine(qtPoint(from), qtPoint(to)); }

void Sketch::curve(SketchPoint start, std::initializer_list<SketchCurve> pieces) {
  // Each piece starts where the one before ended. The path is left open, yet a brush set earlier
  // still fills it as if closed.
  QPainterPath path(qtPoint(start));
  for (const SketchCurve& piece : pieces) path.cubicTo(qtPoint(piece.control1), qtPoint(piece.control2), qtPoint(piece.end));
  painter_.drawPath(path);
}

void Sketch::rect(SketchRect r) { painter_.drawRect(qtRect(r)); }

void Sketch::roundedRect(SketchRect r, double radius) { painter_.drawRoundedRect(qtRect(r), radius, radius); }

void Sketch::ellipse(SketchRect r) { painter_.drawEllipse(qtRect(r)); }

void Sketch::polygon(std::initializer_list<SketchPoint> corners) {
  QPolygonF shape;
  for (const SketchPoint corner : corners) shape << qtPoint(corner);
  // Qt joins the last corner to the first, so callers need not repeat it.
  painter_.drawPolygon(shape);
}

QIcon sketchIcon(int size, DrawSketch draw) {
  // The function pointer is captured by value, so the lambda refers to nothing in this call's
  // frame.
  return paintedIcon(size, [draw](QPainter& painter) {
    Sketch sketch(painter);
    draw(sketch);
  });
}

}  // namespace velmora
