#include "commands/print_picture.h"

#include "commands/file_messages.h"
#include "tools/pending_outlines.h"

namespace velmora {

void printPicture(MainContext& context) {
  CommonDialog& dialog = context.services.dialog;
  if (!dialog.showPrinter()) return;
  Printer& printer = context.services.printer;
  DrawingSurface& canvas = context.surfaces.canvas;
  for (int copy = 1; copy <= dialog.copies; ++copy) {
    // Committing the mirror onto the canvas also takes any select rectangle or placement
    // outline off the screen.
    canvas.setPicture(context.surfaces.mirror.image());
    printer.paintPicture(canvas.image(), 0, 0);
    printer.newPage();
  }
  // A text or picture still waiting to be placed follows the pointer again from where it was.
  showPendingOutlines(context);
  const FileResult sent = printer.endDocument();
  if (!sent.ok()) context.services.messageBox.warn(couldNotPrintMessage(sent.error));
}

}  // namespace velmora
