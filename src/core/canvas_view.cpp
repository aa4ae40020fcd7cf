/*
 * Draws a marker cross over the surface's pixels and hands mouse, wheel and show events to
 * optional callbacks; an unset callback is skipped. The marker's position lives in the controls,
 * which the view reads by reference, so changing it there alone does not repaint anything.
 * updateMarker has to follow such a change: it compares the rectangle last shown with the current
 * one and schedules both for painting.
 */
#include "core/canvas_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace velmora {
namespace {

constexpr int kMarkerHalfLength = 8;
constexpr int kMarkerThickness = 3;

// The bits add up, so left and right held together give 1 | 2 = 3; a button outside these three
// adds nothing.
int buttonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

// The buttons come separately from the event because press and release report the one button that
// changed, while a move has no such button and reports those held down.
CanvasMouse canvasMouse(const QMouseEvent* event, Qt::MouseButtons buttons) {
  return {buttonCode(buttons), shiftCode(event->modifiers()), event->position().x(), event->position().y()};
}

}  // namespace

CanvasView::CanvasView(const DrawingSurface& surface, const MainControls& controls, QWidget* parent)
    : SurfaceView(surface, parent), controls_(controls) {
  setObjectName(QStringLiteral("Picture1"));
  // Without tracking, Qt sends moves only while a button is down, and onMove would miss plain
  // hovering.
  setMouseTracking(true);
}

QRect CanvasView::markerRect() const {
  if (!controls_.markerVisible) return {};
  const int x = qRound(controls_.markerX);
  const int y = qRound(controls_.markerY);
  // The reach adds the full pen thickness to leave room for line ends and rounding: 8 + 3 = 11, so
  // a marker at x = 100 covers 89 to 111, 23 pixels.
  const int reach = kMarkerHalfLength + kMarkerThickness;
  return QRect(x - reach, y - reach, 2 * reach + 1, 2 * reach + 1);
}

void CanvasView::updateMarker() {
  const QRect now = markerRect();
  // A hidden marker gives an empty rectangle, so hidden to hidden also ends here, as does a move
  // that rounds to the same pixel.
  if (now == shownMarker_) return;
  // Repainting the old place wipes the previous cross; an empty rectangle schedules nothing.
  update(shownMarker_);
  update(now);
  shownMarker_ = now;
}

void CanvasView::paintEvent(QPaintEvent* event) {
  SurfaceView::paintEvent(event);
  if (!controls_.markerVisible) return;
  QPainter painter(this);
  // The cross over the multi-line point is not part of the picture: only the screen shows it.
  const QPointF point(controls_.markerX, controls_.markerY);
  painter.setPen(QPen(QColor(0, 0, 255), kMarkerThickness));
  painter.drawLine(point - QPointF(kMarkerHalfLength, 0), point + QPointF(kMarkerHalfLength, 0));
  painter.drawLine(point - QPointF(0, kMarkerHalfLength), point + QPointF(0, kMarkerHalfLength));
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(canvasMouse(event, event->button()));
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(canvasMouse(event, event->buttons()));
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(canvasMouse(event, event->button()));
}

void CanvasView::wheelEvent(QWheelEvent* event) {
  // Shift turns the wheel sideways; a wheel that tilts, or a system that has already turned a
  // Shift+wheel sideways, reports the angle on x alone.
  const QPoint angle = event->angleDelta();
  const bool horizontal = (event->modifiers() & Qt::ShiftModifier) || angle.y() == 0;
  // An upright turn of (0, 120) passes 120 as vertical, or as horizontal with Shift; a tilt of
  // (120, 0) passes the x angle, 120, as horizontal.
  if (onWheel) onWheel(angle.y() != 0 ? angle.y() : angle.x(), horizontal);
  // Accepting keeps Qt from passing the same turn on to the parent widget.
  event->accept();
}

void CanvasView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (onRepaintNeeded) onRepaintNeeded();
}

}  // namespace velmora
