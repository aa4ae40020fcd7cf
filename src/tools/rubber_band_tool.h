#pragma once

#include "tools/tool.h"

namespace velmora {

// The tools that drag out a figure from the press point (line, circle, box). The press point
// stays fixed as the anchor (anchorX, anchorY) for the whole drag; the figure runs from there to
// the last point (lastX, lastY).
class RubberBandTool : public Tool {
 public:
  // The press point becomes the anchor and the band is drawn there once, so that the first drag
  // takes away a band that is on the canvas. Of the three only a line shows anything there (a
  // dot).
  void press(MainContext& context, CanvasPoint point) const override;
  // The canvas is in invert mode, so drawing the figure again where it was takes the old band
  // away; then the band is drawn to the pointer. The mirror is not touched.
  void drag(MainContext& context, CanvasPoint point) const override;
  // The final figure on the canvas, then on the mirror. It covers exactly the pixels of the last
  // band, so nothing of the band is left.
  void release(MainContext& context, CanvasPoint point) const override;
  // The band is drawn once more, inverted, which takes it away; nothing reaches the mirror.
  void pressLost(MainContext& context) const override;

 protected:
  // Draws the figure on one surface, with that surface's pen, fill and draw mode.
  virtual void drawFigure(const MainContext& context, DrawingSurface& surface) const = 0;
};

}  // namespace velmora
