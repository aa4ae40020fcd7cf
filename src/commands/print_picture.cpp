#include "commands/print_picture.h"

#include "commands/file_messages.h"
#include "tools/canvas_overlays.h"

namespace velmora {

void printPicture(MainContext& context) {
  CommonDialog& dialog = context.services.dialog;
  if (!dialog.showPrinter()) return;
  Printer& printer = context.services.printer;
  DrawingSurface& canvas = context.surfaces.canvas;
  {
    // A text or picture still waiting to be placed is not printed; it follows the pointer again
    // from where it was. Committing the mirror onto the canvas takes the select rectangle off the
    // screen.
    const OverlaysLifted lifted(context, CanvasChange::View);
    for (int copy = 1; copy <= dialog.copies; ++copy) {
      canvas.setPicture(context.surfaces.mirror.image());
      printer.paintPicture(canvas.image(), 0, 0);
      printer.newPage();
    }
  }
  const FileResult sent = printer.endDocument();
  if (!sent.ok()) context.services.messageBox.warn(couldNotPrintMessage(sent.error));
}

}  // namespace velmora
