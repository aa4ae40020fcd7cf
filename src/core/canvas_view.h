#pragma once

#include <functional>


#include "core/main_controls.h"
#include "core/surface_view.h"
#include "platform/drawing_surface.h"

namespace velmora {

// Mouse event as the canvas handlers take it: button 1 left, 2 right, 4 middle (for a move,
// the buttons down); modifier bits 1 Shift, 2 Ctrl, 4 Alt; position in canvas pixels.
struct CanvasMouse {
  int button = 0;
  int shift = 0;
  double x = 0;
  double y = 0;
};

// The canvas Picture1 on screen: shows the surface's pixels and the multi-line marker over them,
// and turns Qt's mouse events into canvas events.
class CanvasView : public SurfaceView {
  Q_OBJECT

 public:
  CanvasView(const DrawingSurface& surface, const MainControls& controls, QWidget* parent);

  std::function<void(const CanvasMouse&)> onPress;
  std::function<void(const CanvasMouse&)> onMove;
  std::function<void(const CanvasMouse&)> onRelease;
  // Runs when the platform has lost what the canvas showed (first show).
  std::function<void()> onRepaintNeeded;

  // Repaints where the marker was and where it is now, when it moved or changed visibility.
  void updateMarker();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QRect markerRect() const;

  const MainControls& controls_;
  QRect shownMarker_;
};

}  // namespace velmora
