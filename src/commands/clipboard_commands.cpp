#include "commands/clipboard_commands.h"

#include "commands/file_messages.h"
#include "model/canvas_size.h"
#include "model/selection_rect.h"
#include "tools/canvas_overlays.h"

namespace velmora {
namespace {

const QString kPasteTextQuestion =
    QStringLiteral("The clipboard contains text. Do you want to paste this using the text tool?");

// Puts the selected part of the committed picture on the clipboard, white where the selection
// runs past the picture's edge; the canvas shows the committed picture, without the dotted
// rectangle.
void copyRect(MainContext& context, const PixelRect& rect) {
  MainSurfaces& surfaces = context.surfaces;
  Clipboard& clipboard = context.services.clipboard;
  clipboard.clear();
  const Picture committed = surfaces.mirror.image();
  setCanvasPicture(context, committed);
  DrawingSurface copy(rect.width(), rect.height());
  // What lies beyond the picture is left as the copy's white background.
  copy.paintPicture(committed, 0, 0, rect.width(), rect.height(), rect.left, rect.top, rect.width(), rect.height());
  clipboard.setPicture(copy.image());
}

}  // namespace

// A selection with nothing in it copies nothing and changes nothing.
void copySelection(MainContext& context) {
  const PixelRect rect = selectionRect(context.session);
  if (rect.isEmpty()) return;
  const OverlaysLifted lifted(context, CanvasChange::Picture);
  copyRect(context, rect);
}

void cutSelection(MainContext& context) {
  const PixelRect rect = selectionRect(context.session);
  if (rect.isEmpty()) return;
  // Ended, it has the select tool's next press put back a selectionBase that holds the white area.
  const OverlaysLifted lifted(context, CanvasChange::Picture);
  copyRect(context, rect);
  MainSurfaces& surfaces = context.surfaces;
  surfaces.canvas.setDrawMode(DrawMode::Copy);
  onCanvasThenMirror(surfaces, [&](DrawingSurface& surface) {
    surface.filledBox(rect.left, rect.top, rect.right, rect.bottom, kWhite);
  });
  // Stays until the next tool-bar click sets the line style again.
  surfaces.canvas.setLineStyle(LineStyle::InsideSolid);
}

void paste(MainContext& context) {
  Clipboard& clipboard = context.services.clipboard;
  if (clipboard.hasBitmap()) {
    // A picture that is refused leaves nothing waiting: the reason is told, the canvas unchanged.
    const PictureLoad load = clipboard.picture();
    if (!load.ok()) {
      context.services.messageBox.warn(couldNotPasteMessage(load.error));
      return;
    }
    if (!load.picture.isEmpty()) beginPicturePlacement(context, load.picture);
    return;
  }
  if (!clipboard.hasText()) return;
  if (context.services.messageBox.ask(kPasteTextQuestion, MessageButtons::YesNo) != MessageAnswer::Yes) return;
  beginTextPlacement(context, clipboard.text());
}

}  // namespace velmora
