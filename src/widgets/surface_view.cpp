/*
 * Repaints on demand: showDamage takes the changed rectangle and schedules an update, and
 * paintEvent later draws the exposed part.
 */
#include "widgets/surface_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/raster/picture_image.h"

namespace velmora {

SurfaceView::SurfaceView(const DrawingSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  // Qt skips erasing the background, so paintEvent must cover the whole exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::showDamage(DrawingSurface& surface) {
  const PixelRect damage = surface.takeDamage();
  if (!damage.isEmpty()) update(damage.left, damage.top, damage.width(), damage.height());
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  drawPixels(painter, surface_.pixels(), event->rect());
}

}  // namespace velmora
