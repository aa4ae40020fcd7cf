/*
 * Loads the file before touching the surfaces, so a failed load ends in a message with the old
 * picture still in place. `openPicture` only obtains a path and hands it to `openPictureFile`.
 */
#include "commands/open_picture.h"

#include "commands/file_messages.h"
#include "commands/opened_picture.h"
#include "commands/picture_file_types.h"
#include "commands/unsaved_changes.h"
#include "model/canvas_size.h"
#include "platform/pictures/picture_file.h"

namespace velmora {

void openPicture(MainContext& context) {
  if (!mayReplacePicture(context)) return;
  CommonDialog& dialog = context.services.dialog;
  offerPictureFileTypes(dialog);
  if (!dialog.showOpen()) return;
  // Copied out first, because the next line empties the dialog's own string.
  const QString path = dialog.fileName;
  dialog.fileName.clear();
  openPictureFile(context, path);
}

void openPictureFile(MainContext& context, const QString& path) {
  const PictureLoad load = loadPictureFile(path);
  if (!load.ok()) {
    context.services.messageBox.warn(couldNotOpenMessage(path, load.error));
    return;
  }
  scrollToStart(context);
  showOpenedPicture(context, load.picture);
  // Comes after the picture is shown, since it takes the mirror's image as the file's content.
  pictureMatchesFile(context, path);
}

}  // namespace velmora
