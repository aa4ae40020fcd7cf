#include "commands/canvas_wheel.h"

#include <algorithm>

#include "model/canvas_size.h"

namespace velmora {
namespace {

constexpr int kNotch = 120;
constexpr int kNotchesAcrossViewport = 10;

}  // namespace

void canvasWheel(MainContext& context, int angleDelta, bool horizontal) {
  const ScrollBarState& bar = horizontal ? context.controls.horizontalBar : context.controls.verticalBar;
  if (!bar.enabled) return;
  const int step = (horizontal ? kViewportWidth : kViewportHeight) / kNotchesAcrossViewport;
  // Turning the wheel away from the user (a positive delta) brings the top or left into view.
  const int value = std::clamp(bar.value - angleDelta * step / kNotch, bar.minimum, bar.maximum);
  if (value == bar.value) return;
  if (horizontal) {
    horizontalScrollChanged(context, value);
  } else {
    verticalScrollChanged(context, value);
  }
}

}  // namespace velmora
