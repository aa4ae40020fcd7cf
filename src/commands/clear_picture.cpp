#include "commands/clear_picture.h"

#include "model/canvas_size.h"
#include "model/undo_snapshot.h"
#include "tools/canvas_overlays.h"

namespace velmora {

void clearPicture(MainContext& context) {
  takeUndoSnapshot(context.surfaces);
  // Ended, it keeps the select tool's next press from bringing the cleared picture back.
  const OverlaysLifted lifted(context, CanvasChange::Picture);
  const Picture empty;
  context.surfaces.mirror.setPicture(empty);
  setCanvasPicture(context, empty);
}

}  // namespace velmora
