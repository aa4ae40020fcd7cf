#include "commands/open_picture.h"

#include "commands/file_messages.h"
#include "commands/picture_file_types.h"
#include "model/opened_picture.h"
#include "platform/pictures/picture_file.h"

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
  context.controls.canvasLeft = 0;
  context.controls.canvasTop = 0;
  showOpenedPicture(context, load.picture);
}

}  // namespace velmora
