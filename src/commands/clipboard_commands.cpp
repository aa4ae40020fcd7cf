#include "commands/clipboard_commands.h"

#include "commands/file_messages.h"
#include "model/canvas_size.h"
#include "model/selection_rect.h"
#include "tools/picture_placement.h"
#include "tools/text_placement.h"
#include "tools/picture_replaced.h"

namespace velmora {
namespace {

// Where an outline starts before the first move puts it at the pointer: taking it away there
// changes no pixel.
constexpr float kOutlineOffCanvas = 7000000;

const QString kPasteTextQuestion =
    QStringLiteral("The clipboard contains text. Do you want to paste this using the text tool?");

// Puts the selected part of the committed picture on the clipboard, white where the selection
// runs past the picture's edge; the canvas shows the committed picture, without the dotted
// rectangle or a waiting outline. A selection with nothing in it copies nothing and changes
// nothing.
bool copyRect(MainContext& context, const PixelRect& rect) {
  if (rect.isEmpty()) return false;
  MainSurfaces& surfaces = context.surfaces;
  Clipboard& clipboard = context.services.clipboard;
  clipboard.clear();
  const Picture committed = surfaces.mirror.image();
  setCanvasPicture(context, committed);
  DrawingSurface copy(rect.width(), rect.height());
  // What lies beyond the picture is left as the copy's white background.
  copy.paintPicture(committed, 0, 0, rect.width(), rect.height(), rect.left, rect.top, rect.width(), rect.height());
  clipboard.setPicture(copy.image());
  return true;
}

// A second Paste before the first is placed keeps the fill style the user had before the first.
void keepFillStyleForOutline(MainContext& context) {
  CanvasSession& session = context.session;
  DrawingSurface& canvas = context.surfaces.canvas;
  if (!session.pastePending) session.savedFillStyle = canvas.fillStyle();
  canvas.setFillStyle(FillStyle::Transparent);
}

}  // namespace

void copySelection(MainContext& context) {
  if (copyRect(context, selectionRect(context.session))) canvasPictureReplaced(context);
}

void cutSelection(MainContext& context) {
  const PixelRect rect = selectionRect(context.session);
  if (!copyRect(context, rect)) return;
  MainSurfaces& surfaces = context.surfaces;
  surfaces.canvas.setDrawMode(DrawMode::Copy);
  onCanvasThenMirror(surfaces, [&](DrawingSurface& surface) {
    surface.filledBox(rect.left, rect.top, rect.right, rect.bottom, kWhite);
  });
  // Stays until the next tool-bar click sets the line style again.
  surfaces.canvas.setLineStyle(LineStyle::InsideSolid);
  // The select tool's next press puts selectionBase back: it must hold the white area.
  canvasPictureReplaced(context);
}

void paste(MainContext& context) {
  CanvasSession& session = context.session;
  Clipboard& clipboard = context.services.clipboard;
  if (clipboard.hasBitmap()) {
    // A picture that is refused leaves nothing waiting: the reason is told, the canvas unchanged.
    const PictureLoad load = clipboard.picture();
    if (!load.ok()) {
      context.services.messageBox.warn(couldNotPasteMessage(load.error));
      return;
    }
    const Picture& picture = load.picture;
    if (picture.isEmpty()) return;
    // The outline of a picture already waiting is taken off before the new picture replaces it;
    // a waiting text gives way altogether, as the two would share one place.
    withdrawPendingText(context);
    if (session.pastePending) drawPlacementOutline(context);
    keepFillStyleForOutline(context);
    context.surfaces.paster = picture;
    session.placeX = kOutlineOffCanvas;
    session.placeY = kOutlineOffCanvas;
    session.pastePending = true;
    return;
  }
  if (!clipboard.hasText()) return;
  if (context.services.messageBox.ask(kPasteTextQuestion, MessageButtons::YesNo) != MessageAnswer::Yes) return;
  beginTextPlacement(context, clipboard.text());
}

}  // namespace velmora
