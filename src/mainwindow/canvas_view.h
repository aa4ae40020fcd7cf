#pragma once

#include <functional>

#include "widgets/surface_view.h"
#include "model/main_controls.h"
#include "platform/raster/drawing_surface.h"
#include "tools/canvas_mouse.h"
#include "widgets/surface_view.h"

namespace velmora {

// The canvas Picture1 on screen: shows the surface's pixels and the multi-line marker over them,
// and turns Qt's mouse events into canvas events.
class CanvasView : public SurfaceView {
  Q_OBJECT

 public:
  CanvasView(const DrawingSurface& surface, const MainControls& controls, QWidget* parent);

  std::function<void(const CanvasMouse&)> onPress;
  std::function<void(const CanvasMouse&)> onMove;
  std::function<void(const CanvasMouse&)> onRelease;
  // The wheel turned over the canvas by an angle in eighths of a degree, along or across it.
  std::function<void(int angleDelta, bool horizontal)> onWheel;
  // Runs when the platform has lost what the canvas showed (first show).
  std::function<void()> onRepaintNeeded;

  // Repaints where the marker was and where it is now, when it moved or changed visibility.
  void updateMarker();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QRect markerAcross() const;  // Line2
  QRect markerDown() const;    // Line3
  QRect markerRect() const;

  const MainControls& controls_;
  QRect shownMarker_;
};

}  // namespace velmora
