#include "commands/undo_redo.h"

#include "commands/busy_pointer.h"
#include "model/canvas_size.h"
#include "tools/picture_replaced.h"

namespace velmora {
namespace {

// Keeps the committed picture in `keep` and brings back `restore`. The canvas takes the restored
// picture's size first, so that the mirror, which follows the canvas, receives the picture
// whole; an empty holder blanks both at their present size.
void swapPictures(MainContext& context, Picture& keep, const Picture& restore) {
  MainSurfaces& surfaces = context.surfaces;
  keep = surfaces.mirror.image();
  setCanvasPicture(context, restore);
  surfaces.mirror.setPicture(restore);
  canvasPictureReplaced(context);
}

}  // namespace

void undo(MainContext& context) {
  const BusyPointer busy(context.services.pointers);
  swapPictures(context, context.surfaces.redo, context.surfaces.undo);
  context.controls.redoEnabled = true;
  context.controls.undoEnabled = false;
}

void redo(MainContext& context) {
  const BusyPointer busy(context.services.pointers);
  swapPictures(context, context.surfaces.undo, context.surfaces.redo);
  context.controls.undoEnabled = true;
  context.controls.redoEnabled = false;
}

}  // namespace velmora
