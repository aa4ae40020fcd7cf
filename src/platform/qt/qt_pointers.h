#pragma once

#include "platform/services/pointers.h"

class QWidget;

namespace velmora {

// The application pointer is Qt's override cursor; the canvas pointer is the canvas widget's.
class QtPointers final : public Pointers {
 public:
  explicit QtPointers(QWidget* canvas = nullptr) : canvas_(canvas) {}

  // The canvas may be made after the services; canvas pointers set before it are dropped.
  void setCanvas(QWidget* canvas) { canvas_ = canvas; }

  void setApplicationPointer(PointerShape shape) override;
  void setCanvasPointer(PointerShape shape) override;
  void setCanvasPointerIcon(const Picture& icon) override;

 private:
  QWidget* canvas_;
};

}  // namespace velmora
