/*
 * Writes the mirror's image, not the canvas's, and records the picture as matching the file only
 * after the write succeeds. `savePictureAs` settles the name and leaves the rest to
 * `saveCommittedPicture`.
 */
#include "commands/save_picture.h"

#include "commands/file_messages.h"
#include "commands/picture_file_types.h"
#include "commands/unsaved_changes.h"
#include "platform/pictures/named_picture_save.h"

namespace velmora {

bool saveCommittedPicture(MainContext& context, const QString& path) {
  const FileResult result = savePictureUnderName(context.surfaces.mirror.image(), path);
  if (!result.ok()) {
    context.services.messageBox.warn(couldNotSaveMessage(path, result.error));
    return false;
  }
  // Skipped on failure, so unsaved changes stay marked and the question comes up again.
  pictureMatchesFile(context, path);
  return true;
}

bool savePictureAs(MainContext& context) {
  CommonDialog& dialog = context.services.dialog;
  offerPictureFileTypes(dialog);
  if (!dialog.showSave()) return false;
  // The PNG entry writes PNG whatever the name; the name gets the ending that says so.
  const QString png = QStringLiteral(".png");
  // "a.PNG" stays as it is, while "a.bmp" becomes "a.bmp.png".
  if (dialog.filterIndex == kPngFilterIndex && !dialog.fileName.endsWith(png, Qt::CaseInsensitive))
    dialog.fileName += png;
  return saveCommittedPicture(context, dialog.fileName);
}

}  // namespace velmora
