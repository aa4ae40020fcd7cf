/*
 * Tracks whether the mirror differs from the picture last opened or saved, and asks before such
 * work is lost. `pictureMatchesFile` stores the reference image, and `noteMirrorChanges` compares
 * only the damaged area with it. Once set, the flag stays until the next open or save, even if the
 * pixels return to what they were.
 */
#include "commands/unsaved_changes.h"

#include <cstring>

#include "commands/save_picture.h"
#include "platform/raster/pixel_buffer.h"
#include "platform/raster/pixel_format.h"

namespace velmora {
namespace {

// Rows the two pictures still share are the same without a look at their pixels.
bool samePixelsIn(const Picture& a, const Picture& b, const PixelRect& area) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  if (a.isEmpty()) return true;
  // Clipped to the picture, so damage reaching past an edge never reads outside the rows.
  const PixelRect inside = area.intersected(PixelRect{0, 0, a.width(), a.height()});
  for (int y = inside.top; y < inside.bottom; ++y) {
    const Pixel* rowA = a.pixels()->rowPart(y, inside.left, inside.right) + inside.left;
    const Pixel* rowB = b.pixels()->rowPart(y, inside.left, inside.right) + inside.left;
    if (rowA != rowB && std::memcmp(rowA, rowB, std::size_t(inside.right - inside.left) * sizeof(Pixel)) != 0)
      return false;
  }
  return true;
}

}  // namespace

void noteMirrorChanges(MainContext& context) {
  CanvasSession& session = context.session;
  // Taken before the early return, so damage does not pile up while the flag is already set.
  const PixelRect changed = context.surfaces.mirror.takeDamage();
  if (session.unsavedChanges || changed.isEmpty()) return;
  if (samePixelsIn(context.surfaces.mirror.image(), session.pictureAsFile, changed)) return;
  session.unsavedChanges = true;
  // Not needed again until the next open or save: its pixels need not be kept.
  session.pictureAsFile = Picture();
}

void pictureMatchesFile(MainContext& context, const QString& path) {
  // Damage from the load or from work now saved is dropped, leaving the next check only later
  // changes.
  context.surfaces.mirror.takeDamage();
  context.session.unsavedChanges = false;
  context.session.pictureFile = path;
  context.session.pictureAsFile = context.surfaces.mirror.image();
}

bool askToSaveChanges(MainContext& context) {
  const MessageAnswer answer =
      context.services.messageBox.ask(QStringLiteral("SAVE CHANGES?"), MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Cancel) return false;
  // After Yes, a cancelled or failed save returns false, which stops the caller just as Cancel
  // does.
  return answer == MessageAnswer::No || savePictureAs(context);
}

bool mayReplacePicture(MainContext& context) { return !context.session.unsavedChanges || askToSaveChanges(context); }

}  // namespace velmora
