#pragma once

#include "platform/raster/picture.h"

namespace velmora {

enum class PointerShape { Default, Cross, Hourglass };

// Mouse pointers of the whole application and of the canvas.
class Pointers {
 public:
  virtual ~Pointers() = default;
  virtual void setApplicationPointer(PointerShape shape) = 0;
  virtual void setCanvasPointer(PointerShape shape) = 0;
  // A pointer made from an icon picture, hot spot at its top-left corner.
  virtual void setCanvasPointerIcon(const Picture& icon) = 0;
};

}  // namespace velmora
