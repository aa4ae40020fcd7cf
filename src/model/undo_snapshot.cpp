#include "model/undo_snapshot.h"

namespace velmora {
namespace {

// The enlargement's own pixels: while the record holds them, no surface writes into them, so a
// holder of the same pixels holds the enlargement unchanged.
bool holds(const Picture& picture, const Enlargement& enlargement) {
  return picture.sharedPixels() == enlargement.enlarged.sharedPixels();
}

void keepSmall(Picture& kept, KeptScale& scale, const Enlargement& enlargement, const DrawingSurface& mirror) {
  if (!holds(kept, enlargement) || (kept.width() == mirror.width() && kept.height() == mirror.height())) return;
  scale = {kept.width(), kept.height()};
  kept = enlargement.from;
}

}  // namespace

void takeUndoSnapshot(MainSurfaces& surfaces) {
  surfaces.undo = surfaces.mirror.image();
  surfaces.undoScale = {};
  keepEnlargementsSmall(surfaces);
}

void keepEnlargementsSmall(MainSurfaces& surfaces) {
  if (!surfaces.lastEnlargement) return;
  const Enlargement& enlargement = *surfaces.lastEnlargement;
  keepSmall(surfaces.undo, surfaces.undoScale, enlargement, surfaces.mirror);
  keepSmall(surfaces.redo, surfaces.redoScale, enlargement, surfaces.mirror);
  if (!holds(surfaces.mirror.image(), enlargement) && !holds(surfaces.undo, enlargement) &&
      !holds(surfaces.redo, enlargement)) {
    surfaces.lastEnlargement.reset();
  }
}

Picture keptPicture(const Picture& kept, const KeptScale& scale) {
  if (!scale.isSet()) return kept;
  DrawingSurface scaled(0, 0);
  scaled.setScaledPicture(kept, scale.width, scale.height);
  return scaled.image();
}

}  // namespace velmora
