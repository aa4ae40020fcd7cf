/*
 * Lets an unchanged icon close at once and otherwise turns the user's answer into a yes or no.
 */
#include "iconedit/icon_close_question.h"

#include "iconedit/icon_files.h"

namespace velmora {

bool mayCloseIconEditor(IconEditorContext& context) {
  if (!context.session.unsavedChanges) return true;
  switch (context.services.messageBox.ask(QStringLiteral("Save changes to the icon?"), MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes: return saveIconAs(context);
    case MessageAnswer::No: return true;
    case MessageAnswer::Cancel: return false;
  }
  // An answer outside the three cases keeps the editor open.
  return false;
}

}  // namespace velmora
