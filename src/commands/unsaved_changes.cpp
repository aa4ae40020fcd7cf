#include "commands/unsaved_changes.h"

#include "commands/save_picture.h"

namespace velmora {

void noteMirrorChanges(MainContext& context) {
  if (!context.surfaces.mirror.takeDamage().isEmpty()) context.session.unsavedChanges = true;
}

void pictureMatchesFile(MainContext& context, const QString& path) {
  context.surfaces.mirror.takeDamage();
  context.session.unsavedChanges = false;
  context.session.pictureFile = path;
}

bool askToSaveChanges(MainContext& context) {
  const MessageAnswer answer =
      context.services.messageBox.ask(QStringLiteral("SAVE CHANGES?"), MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Cancel) return false;
  return answer == MessageAnswer::No || savePictureAs(context);
}

bool mayReplacePicture(MainContext& context) { return !context.session.unsavedChanges || askToSaveChanges(context); }

}  // namespace velmora
