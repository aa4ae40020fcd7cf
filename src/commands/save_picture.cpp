#include "commands/save_picture.h"

#include "commands/file_messages.h"
#include "commands/picture_file_types.h"
#include "platform/pictures/named_picture_save.h"

namespace velmora {

bool saveCommittedPicture(MainContext& context, const QString& path) {
  const FileResult result = savePictureUnderName(context.surfaces.mirror.image(), path);
  if (!result.ok()) context.services.messageBox.warn(couldNotSaveMessage(path, result.error));
  return result.ok();
}

bool savePictureAs(MainContext& context) {
  CommonDialog& dialog = context.services.dialog;
  offerPictureFileTypes(dialog);
  return dialog.showSave() && saveCommittedPicture(context, dialog.fileName);
}

}  // namespace velmora
