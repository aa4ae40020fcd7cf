#pragma once

#include "platform/services/pointers.h"

namespace velmora {

// The hourglass for the whole application and over the canvas while a command runs; at the end
// the normal pointer and the crosshair over the canvas, whatever the tool showed before.
class BusyPointer {
 public:
  explicit BusyPointer(Pointers& pointers) : pointers_(pointers) {
    pointers_.setApplicationPointer(PointerShape::Hourglass);
    pointers_.setCanvasPointer(PointerShape::Hourglass);
  }
  ~BusyPointer() {
    pointers_.setApplicationPointer(PointerShape::Default);
    pointers_.setCanvasPointer(PointerShape::Cross);
  }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Pointers& pointers_;
};

}  // namespace velmora
