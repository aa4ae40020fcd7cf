#include "tools/text_placement.h"

namespace velmora {

// Where the outline starts: taking it away there, at the first move, changes no pixel.
constexpr float kOutlineOffCanvas = 7000000;

void beginTextPlacement(MainContext& context, const QString& text) {
  if (text.isEmpty()) return;
  CanvasSession& session = context.session;
  DrawingSurface& canvas = context.surfaces.canvas;
  if (!session.pastePending && !session.textPending) session.savedFillStyle = canvas.fillStyle();
  canvas.setFillStyle(FillStyle::Transparent);
  session.anchorX = kOutlineOffCanvas;
  session.anchorY = kOutlineOffCanvas;
  session.pendingText = text;
  session.textPending = true;
}

}  // namespace velmora
