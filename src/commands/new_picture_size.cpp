#include "commands/new_picture_size.h"

#include <cmath>

#include "commands/box_numbers.h"
#include "model/undo_snapshot.h"
#include "platform/pictures/picture_limits.h"
#include "tools/picture_replaced.h"

namespace velmora {
namespace {

QString refusedSizeMessage(double width, double height) {
  const auto shown = [](double value) { return std::isfinite(value) ? boxNumberText(value) : QStringLiteral("?"); };
  return QStringLiteral(
             "Velmora cannot make the picture %1 x %2 pixels. Width and height must each be from 1 to %3 "
             "pixels, and the picture at most %4 pixels in all.")
      .arg(shown(width), shown(height))
      .arg(kMaxPictureSide)
      .arg(kMaxPicturePixels);
}

// To the nearest whole pixel, halves to even; none when no pixel count could be that far.
std::optional<std::int64_t> wholePixels(double value) {
  if (!(std::abs(value) <= double(kMaxPicturePixels))) return {};
  return std::int64_t(std::nearbyint(value));
}

}  // namespace

void takeSizeDialogSnapshot(MainContext& context) {
  takeUndoSnapshot(context.surfaces);
  context.controls.undoEnabled = true;
}

std::optional<PictureSize> acceptedPictureSize(MainContext& context, double width, double height) {
  const std::optional<std::int64_t> w = wholePixels(width);
  const std::optional<std::int64_t> h = wholePixels(height);
  if (!w || !h || !fitsPictureLimit(*w, *h)) {
    context.services.messageBox.warn(refusedSizeMessage(width, height));
    return {};
  }
  return PictureSize{int(*w), int(*h)};
}

void adoptNewPictureSize(MainContext& context) {
  context.session.baseScaleHeight = float(context.surfaces.canvas.height());
  context.session.baseScaleWidth = float(context.surfaces.canvas.width());
  canvasPictureReplaced(context);
}

}  // namespace velmora
