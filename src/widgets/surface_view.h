#pragma once

#include <QWidget>

#include "platform/raster/drawing_surface.h"

namespace velmora {

// Shows a drawing surface's pixels at their own size (the pen-width preview, the canvas).
class SurfaceView : public QWidget {
  Q_OBJECT

 public:
  SurfaceView(const DrawingSurface& surface, QWidget* parent);

  // Repaints what the surface changed since the last call.
  void showDamage(DrawingSurface& surface);

 protected:
  void paintEvent(QPaintEvent* event) override;
  const DrawingSurface& surface() const { return surface_; }

 private:
  const DrawingSurface& surface_;
};

}  // namespace velmora
