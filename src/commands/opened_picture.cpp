#include "commands/opened_picture.h"

#include "model/canvas_size.h"
#include "model/undo_snapshot.h"
#include "tools/picture_replaced.h"

namespace velmora {

void showOpenedPicture(MainContext& context, const Picture& picture) {
  MainSurfaces& surfaces = context.surfaces;
  setPictureOnBothSurfaces(context, picture);
  takeUndoSnapshot(surfaces);
  canvasPictureReplaced(context);
  context.session.baseScaleHeight = float(surfaces.canvas.height());
  context.session.baseScaleWidth = float(surfaces.canvas.width());
}

}  // namespace velmora
