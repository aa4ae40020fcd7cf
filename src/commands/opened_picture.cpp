#include "commands/opened_picture.h"

#include "model/canvas_size.h"
#include "model/undo_snapshot.h"
#include "tools/picture_replaced.h"

namespace velmora {

void showOpenedPicture(MainContext& context, const Picture& picture) {
  MainSurfaces& surfaces = context.surfaces;
  // The canvas first: its size change brings the mirror to the new size, so that the mirror
  // then holds the whole picture rather than the part that fitted its old size.
  setCanvasPicture(context, picture);
  surfaces.mirror.setPicture(picture);
  takeUndoSnapshot(surfaces);
  canvasPictureReplaced(context);
  context.session.baseScaleHeight = float(surfaces.canvas.height());
  context.session.baseScaleWidth = float(surfaces.canvas.width());
}

}  // namespace velmora
