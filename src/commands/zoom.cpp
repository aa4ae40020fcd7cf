#include "commands/zoom.h"

#include <cmath>
#include <cstdint>

#include "commands/busy_pointer.h"
#include "model/canvas_size.h"
#include "model/undo_snapshot.h"
#include "platform/pictures/picture_limits.h"
#include "tools/canvas_overlays.h"

namespace velmora {
namespace {

QString zoomRefusedMessage(int factor, std::int64_t width, std::int64_t height) {
  return QStringLiteral("Velmora cannot zoom to X%1: the picture would be %2 x %3 pixels, more than it can hold.")
      .arg(factor)
      .arg(width)
      .arg(height);
}

}  // namespace

void zoom(MainContext& context, int factor) {
  const std::int64_t width = std::llround(double(factor) * context.session.baseScaleWidth);
  const std::int64_t height = std::llround(double(factor) * context.session.baseScaleHeight);
  if (!fitsPictureLimit(width, height)) {
    context.services.messageBox.warn(zoomRefusedMessage(factor, width, height));
    return;
  }

  const BusyPointer busy(context.services.pointers);
  // Nearest neighbour: every picture pixel becomes a whole block, so X1 after X2 gives the
  // picture back exactly. The mirror is scaled once and the canvas shares its pixels, which it
  // copies only when next drawn on.
  MainSurfaces& surfaces = context.surfaces;
  const OverlaysLifted lifted(context, CanvasChange::Picture);
  const Picture before = surfaces.mirror.image();
  surfaces.mirror.setScaledPicture(before, int(width), int(height));
  setCanvasPicture(context, surfaces.mirror.image());
  keepEnlargementsSmall(surfaces);
  if (width * height > std::int64_t(before.width()) * before.height()) {
    surfaces.lastEnlargement = Enlargement{before, surfaces.mirror.image()};
  }
}

void repaintCanvas(MainContext& context) {
  const BusyPointer busy(context.services.pointers);
  // The mirror keeps what is drawn on it, so its image already is its whole picture. The canvas
  // shares its pixels and copies only the bands that a mark is next drawn on.
  const OverlaysLifted lifted(context, CanvasChange::View);
  context.surfaces.canvas.setPicture(context.surfaces.mirror.image());
}

}  // namespace velmora
