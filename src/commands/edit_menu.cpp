/*
 * Sets Copy and Cut on or off with the selection, but only ever turns Paste on: with nothing
 * usable on the clipboard, pasteEnabled keeps its value.
 */
#include "commands/edit_menu.h"

namespace velmora {

void showSelectionCommands(MainContext& context) {
  context.controls.copyEnabled = context.session.selectionActive;
  context.controls.cutEnabled = context.session.selectionActive;
}

void showPasteCommand(MainContext& context) {
  const Clipboard& clipboard = context.services.clipboard;
  if (clipboard.hasText() || clipboard.hasBitmap()) context.controls.pasteEnabled = true;
}

void editMenuOpening(MainContext& context) {
  showSelectionCommands(context);
  showPasteCommand(context);
}

}  // namespace velmora
