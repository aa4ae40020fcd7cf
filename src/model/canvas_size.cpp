#include "model/canvas_size.h"

namespace velmora {
namespace {

// Returns true when the bar's value had to come down to the new maximum.
bool fitScrollBar(ScrollBarState& bar, int canvasExtent, int viewportExtent) {
  if (canvasExtent <= viewportExtent) {
    bar.enabled = false;
    return false;
  }
  bar.enabled = true;
  bar.maximum = canvasExtent - viewportExtent;
  if (bar.value <= bar.maximum) return false;
  bar.value = bar.maximum;
  return true;
}

}  // namespace

void canvasSizeChanged(MainContext& context) {
  DrawingSurface& canvas = context.surfaces.picture1;
  context.surfaces.mem.resize(canvas.width(), canvas.height());
  MainControls& controls = context.controls;
  if (fitScrollBar(controls.hScroll2, canvas.width(), kViewportWidth))
    horizontalScrollChanged(context, controls.hScroll2.value);
  if (fitScrollBar(controls.vScroll1, canvas.height(), kViewportHeight))
    verticalScrollChanged(context, controls.vScroll1.value);
}

void setCanvasPicture(MainContext& context, const Picture& picture) {
  DrawingSurface& canvas = context.surfaces.picture1;
  const int oldWidth = canvas.width();
  const int oldHeight = canvas.height();
  canvas.setPicture(picture);
  if (canvas.width() != oldWidth || canvas.height() != oldHeight) canvasSizeChanged(context);
}

void resizeCanvas(MainContext& context, int width, int height) {
  DrawingSurface& canvas = context.surfaces.picture1;
  if (canvas.width() == width && canvas.height() == height) return;
  canvas.resize(width, height);
  canvasSizeChanged(context);
}

void verticalScrollChanged(MainContext& context, int value) {
  context.controls.vScroll1.value = value;
  context.controls.canvasTop = -value;
}

void horizontalScrollChanged(MainContext& context, int value) {
  context.controls.hScroll2.value = value;
  context.controls.canvasLeft = -value;
}

void scrollBarFocused(MainContext& context) { context.controls.help = QStringLiteral("Scroll bar"); }

}  // namespace velmora
