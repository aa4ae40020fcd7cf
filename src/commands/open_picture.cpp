#include "commands/open_picture.h"

#include "commands/canvas_size.h"
#include "commands/file_messages.h"
#include "commands/picture_file_types.h"
#include "commands/selection_base.h"
#include "platform/picture_file.h"

namespace velmora {

void openPicture(MainContext& context) {
  CommonDialog& dialog = context.services.dialog;
  offerPictureFileTypes(dialog);
  if (!dialog.showOpen()) return;
  const QString path = dialog.fileName;
  dialog.fileName.clear();

  const PictureLoad load = loadPictureFile(path);
  if (!load.ok()) {
    context.services.messageBox.warn(couldNotOpenMessage(path, load.error));
    return;
  }
  MainSurfaces& surfaces = context.surfaces;
  scrollToStart(context);
  // The canvas first: its size change brings the mirror to the new size, so that the mirror
  // then holds the whole picture rather than the part that fitted its old size.
  setCanvasPicture(context, load.picture);
  surfaces.mem.setPicture(load.picture);
  surfaces.undo = surfaces.mem.image();
  retakeSelectionBase(context);
  context.session.baseScaleHeight = float(surfaces.picture1.height());
  context.session.baseScaleWidth = float(surfaces.picture1.width());
}

}  // namespace velmora
