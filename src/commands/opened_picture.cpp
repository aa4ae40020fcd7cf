/*
 * Puts a loaded picture on both surfaces while the overlays are lifted, then takes the undo
 * snapshot from the result.
 */
#include "commands/opened_picture.h"

#include "model/canvas_size.h"
#include "model/undo_snapshot.h"
#include "tools/canvas_overlays.h"

namespace velmora {

void showOpenedPicture(MainContext& context, const Picture& picture) {
  MainSurfaces& surfaces = context.surfaces;
  const OverlaysLifted lifted(context, CanvasChange::Picture);
  setPictureOnBothSurfaces(context, picture);
  takeUndoSnapshot(surfaces);
  // Read only once the picture is set, because `zoom` multiplies these sizes by its factor.
  context.session.baseScaleHeight = float(surfaces.canvas.height());
  context.session.baseScaleWidth = float(surfaces.canvas.width());
}

}  // namespace velmora
