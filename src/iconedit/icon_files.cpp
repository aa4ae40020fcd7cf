/*
 * Moves the icon between files and the editing grid, with the actual-size surface as the stop
 * between them in both directions. The unsaved mark is cleared only after a load or save has
 * succeeded.
 */
#include "iconedit/icon_files.h"

#include "commands/file_messages.h"
#include "platform/pictures/named_picture_save.h"
#include "platform/pictures/picture_file.h"

namespace velmora {
namespace {

const QString kIconFileFilter = QStringLiteral("Icon File (*.ico)|*.ico|Bitmap (*.bmp)|*.bmp");

}  // namespace

void openIcon(IconEditorContext& context) {
  CommonDialog& dialog = context.services.dialog;
  dialog.filter = kIconFileFilter;
  if (!dialog.showOpen()) return;
  const PictureLoad load = loadPictureFile(dialog.fileName);
  // The surfaces are still untouched here, so a failed load leaves the current icon and its
  // unsaved mark as they were.
  if (!load.ok()) {
    context.services.messageBox.warn(couldNotOpenMessage(dialog.fileName, load.error));
    return;
  }
  IconSurfaces& surfaces = context.surfaces;
  // Set on the white 32 x 32 surface, the picture is cut to its top-left corner and an icon's
  // transparent pixels stay white.
  surfaces.actualSize.setPicture(load.picture);
  // The cells are painted from the cut surface, not the loaded picture, so the grid shows just
  // what fitted.
  paintCells(surfaces.grid, surfaces.actualSize.image());
  refreshPreview(surfaces);
  context.session.unsavedChanges = false;
}

bool saveIconAs(IconEditorContext& context) {
  CommonDialog& dialog = context.services.dialog;
  dialog.filter = kIconFileFilter;
  if (!dialog.showSave()) return false;
  IconSurfaces& surfaces = context.surfaces;
  // The file is written from actualSize, so the grid's edits must be brought there first.
  shrinkGridOnto(surfaces.preview, surfaces.actualSize);
  const FileResult result = savePictureUnderName(surfaces.actualSize.image(), dialog.fileName);
  if (!result.ok()) {
    context.services.messageBox.warn(couldNotSaveMessage(dialog.fileName, result.error));
    return false;
  }
  context.session.unsavedChanges = false;
  return true;
}

}  // namespace velmora
