#include "commands/undo_redo.h"

#include "commands/busy_pointer.h"
#include "model/canvas_size.h"
#include "model/undo_snapshot.h"
#include "tools/canvas_overlays.h"

namespace velmora {
namespace {

// Keeps the committed picture in `keep` and brings back `restore`; an empty holder blanks both
// surfaces at their present size. A picture kept as the one it was enlarged from is enlarged
// again, and is again the last enlargement.
void swapPictures(MainContext& context, Picture& keep, KeptScale& keepScale, const Picture& restore,
                  const KeptScale& restoreScale) {
  MainSurfaces& surfaces = context.surfaces;
  const OverlaysLifted lifted(context, CanvasChange::Picture);
  const Picture restored = keptPicture(restore, restoreScale);
  if (restoreScale.isSet()) surfaces.lastEnlargement = Enlargement{restore, restored};
  keep = surfaces.mirror.image();
  keepScale = {};
  setPictureOnBothSurfaces(context, restored);
  keepEnlargementsSmall(surfaces);
}

}  // namespace

void undo(MainContext& context) {
  const BusyPointer busy(context.services.pointers);
  swapPictures(context, context.surfaces.redo, context.surfaces.redoScale, context.surfaces.undo,
               context.surfaces.undoScale);
  context.controls.redoEnabled = true;
  context.controls.undoEnabled = false;
}

void redo(MainContext& context) {
  const BusyPointer busy(context.services.pointers);
  swapPictures(context, context.surfaces.undo, context.surfaces.undoScale, context.surfaces.redo,
               context.surfaces.redoScale);
  context.controls.undoEnabled = true;
  context.controls.redoEnabled = false;
}

}  // namespace velmora
