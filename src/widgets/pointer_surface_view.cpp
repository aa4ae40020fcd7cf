/*
 * Converts Qt mouse events into surface units and passes them to whichever callbacks the owner has
 * set. The three event overrides all go through report.
 */
#include "widgets/pointer_surface_view.h"

#include <QMouseEvent>

namespace velmora {

PointerSurfaceView::PointerSurfaceView(const DrawingSurface& surface, double pixelsPerUnit, QWidget* parent)
    : SurfaceView(surface, parent), pixelsPerUnit_(pixelsPerUnit) {}

void PointerSurfaceView::mousePressEvent(QMouseEvent* event) { report(onPress, event); }

void PointerSurfaceView::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::NoButton) report(onMove, event);
}

void PointerSurfaceView::mouseReleaseEvent(QMouseEvent* event) { report(onRelease, event); }

void PointerSurfaceView::report(const std::function<void(double, double)>& handler, const QMouseEvent* event) const {
  // Calling an empty std::function would throw, so an unset callback is skipped.
  if (!handler) return;
  const QPointF at = event->position();
  // With 4 pixels per unit, pixel 10 is reported as 2.5.
  handler(at.x() / pixelsPerUnit_, at.y() / pixelsPerUnit_);
}

}  // namespace velmora
