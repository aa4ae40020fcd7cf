#include "model/canvas_size.h"

namespace velmora {
namespace {

// The value is how far the canvas is moved up or left along the bar.
void scrollTo(ScrollBarState& bar, int& canvasOffset, int value) {
  bar.value = value;
  canvasOffset = -value;
}

// The bar at its start with the canvas unmoved, as when the program starts.
void rewind(ScrollBarState& bar, int& canvasOffset) {
  bar.value = bar.minimum;
  canvasOffset = 0;
}

// A bar that closes also rewinds: otherwise a canvas scrolled and then made smaller than the
// viewport would stay partly hidden, with no bar left to bring it back.
void fitScrollBar(ScrollBarState& bar, int& canvasOffset, int canvasExtent, int viewportExtent) {
  if (canvasExtent <= viewportExtent) {
    bar.enabled = false;
    rewind(bar, canvasOffset);
    return;
  }
  bar.enabled = true;
  bar.maximum = canvasExtent - viewportExtent;
  if (bar.value > bar.maximum) scrollTo(bar, canvasOffset, bar.maximum);
}

}  // namespace

void canvasSizeChanged(MainContext& context) {
  DrawingSurface& canvas = context.surfaces.canvas;
  context.surfaces.mirror.resize(canvas.width(), canvas.height());
  MainControls& controls = context.controls;
  fitScrollBar(controls.horizontalBar, controls.canvasLeft, canvas.width(), kViewportWidth);
  fitScrollBar(controls.verticalBar, controls.canvasTop, canvas.height(), kViewportHeight);
}

void scrollToStart(MainContext& context) {
  rewind(context.controls.horizontalBar, context.controls.canvasLeft);
  rewind(context.controls.verticalBar, context.controls.canvasTop);
}

void setCanvasPicture(MainContext& context, const Picture& picture) {
  DrawingSurface& canvas = context.surfaces.canvas;
  const int oldWidth = canvas.width();
  const int oldHeight = canvas.height();
  canvas.setPicture(picture);
  if (canvas.width() != oldWidth || canvas.height() != oldHeight) canvasSizeChanged(context);
}

void setPictureOnBothSurfaces(MainContext& context, const Picture& picture) {
  // The mirror takes the picture's size with it first. When the canvas's size change then
  // reaches the mirror, the mirror is at that size already: no buffer of the new size is made
  // only to be overwritten, which on opening would double the memory the picture needs.
  DrawingSurface& mirror = context.surfaces.mirror;
  const bool mirrorAutoSize = mirror.autoSize();
  mirror.setAutoSize(true);
  mirror.setPicture(picture);
  mirror.setAutoSize(mirrorAutoSize);
  setCanvasPicture(context, picture);
}

void verticalScrollChanged(MainContext& context, int value) {
  scrollTo(context.controls.verticalBar, context.controls.canvasTop, value);
}

void horizontalScrollChanged(MainContext& context, int value) {
  scrollTo(context.controls.horizontalBar, context.controls.canvasLeft, value);
}

void scrollBarFocused(MainContext& context) { context.controls.help = QStringLiteral("Scroll bar"); }

}  // namespace velmora
