#include "mainwindow/canvas_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace velmora {
namespace {

constexpr int kMarkerHalfLength = 8;
constexpr int kMarkerThickness = 3;  // odd, so that each bar centres on the point's pixel
constexpr int kMarkerLength = 2 * kMarkerHalfLength + 1;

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

CanvasMouse canvasMouse(const QMouseEvent* event, Qt::MouseButtons buttons) {
  return {buttonCode(buttons), shiftCode(event->modifiers()), event->position().x(), event->position().y()};
}

}  // namespace

CanvasView::CanvasView(const DrawingSurface& surface, const MainControls& controls, QWidget* parent)
    : SurfaceView(surface, parent), controls_(controls) {
  setObjectName(QStringLiteral("Picture1"));
  setMouseTracking(true);
}

// The bars are whole pixels, from 8 before the point's pixel to 8 after it: a pen's caps, square
// or flat, would carry them past one end or stop them short of it.
QRect CanvasView::markerAcross() const {
  const int x = qRound(controls_.markerX);
  const int y = qRound(controls_.markerY);
  return QRect(x - kMarkerHalfLength, y - kMarkerThickness / 2, kMarkerLength, kMarkerThickness);
}

QRect CanvasView::markerDown() const {
  const int x = qRound(controls_.markerX);
  const int y = qRound(controls_.markerY);
  return QRect(x - kMarkerThickness / 2, y - kMarkerHalfLength, kMarkerThickness, kMarkerLength);
}

QRect CanvasView::markerRect() const {
  if (!controls_.markerVisible) return {};
  return markerAcross().united(markerDown());
}

void CanvasView::updateMarker() {
  const QRect now = markerRect();
  if (now == shownMarker_) return;
  update(shownMarker_);
  update(now);
  shownMarker_ = now;
}

void CanvasView::paintEvent(QPaintEvent* event) {
  SurfaceView::paintEvent(event);
  if (!controls_.markerVisible) return;
  QPainter painter(this);
  // The cross over the multi-line point is not part of the picture: only the screen shows it.
  const QColor blue(0, 0, 255);
  painter.fillRect(markerAcross(), blue);
  painter.fillRect(markerDown(), blue);
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(canvasMouse(event, event->button()));
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  CanvasMouse mouse = canvasMouse(event, event->buttons());
  mouse.otherButtonDown = (event->buttons() & ~(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != 0;
  if (onMove) onMove(mouse);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(canvasMouse(event, event->button()));
}

void CanvasView::wheelEvent(QWheelEvent* event) {
  // Shift turns the wheel sideways; a wheel that tilts, or a system that has already turned a
  // Shift+wheel sideways, reports the angle on x alone.
  const QPoint angle = event->angleDelta();
  const bool horizontal = (event->modifiers() & Qt::ShiftModifier) || angle.y() == 0;
  if (onWheel) onWheel(angle.y() != 0 ? angle.y() : angle.x(), horizontal);
  event->accept();
}

void CanvasView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (onRepaintNeeded) onRepaintNeeded();
}

}  // namespace velmora
