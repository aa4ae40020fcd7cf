#include "commands/clear_picture.h"

#include "model/canvas_size.h"
#include "model/undo_snapshot.h"
#include "tools/picture_replaced.h"

namespace velmora {

void clearPicture(MainContext& context) {
  takeUndoSnapshot(context.surfaces);
  const Picture empty;
  context.surfaces.mirror.setPicture(empty);
  setCanvasPicture(context, empty);
  // Otherwise the select tool's next press would bring the cleared picture back.
  canvasPictureReplaced(context);
}

}  // namespace velmora
