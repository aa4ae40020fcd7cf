#pragma once

#include <functional>

#include "widgets/surface_view.h"

namespace velmora {

// A surface view that reports the mouse in the surface's own units: pixels divided by
// pixelsPerUnit. Moves are reported only while a button is held.
class PointerSurfaceView : public SurfaceView {
  Q_OBJECT

 public:
  PointerSurfaceView(const DrawingSurface& surface, double pixelsPerUnit, QWidget* parent);

  std::function<void(double x, double y)> onPress;
  std::function<void(double x, double y)> onMove;
  std::function<void(double x, double y)> onRelease;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void report(const std::function<void(double, double)>& handler, const QMouseEvent* event) const;

  double pixelsPerUnit_;
};

}  // namespace velmora
