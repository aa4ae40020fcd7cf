#include "commands/new_picture_size.h"

#include <cmath>

#include <QLocale>

#include "commands/box_numbers.h"
#include "model/undo_snapshot.h"
#include "platform/pictures/picture_limits.h"

namespace velmora {
namespace {

// Large numbers with their digits grouped in threes, as people read them: 432,000,000.
QString grouped(std::int64_t number) { return QLocale(QLocale::English).toString(qlonglong(number)); }

QString refusedSizeMessage(const QString& reason) {
  return QStringLiteral(
             "Velmora cannot make the picture%1. Width and height must each be from 1 to %2 pixels, and the "
             "picture at most %3 pixels in all.")
      .arg(reason, grouped(kMaxPictureSide), grouped(kMaxPicturePixels));
}

// The box as the user filled it; a long paste is cut short rather than filling the message.
QString boxReason(const QString& box, const QString& text) {
  constexpr int kLongestQuote = 24;
  const QString typed = text.trimmed();
  if (typed.isEmpty()) return QStringLiteral(": the %1 box is empty").arg(box);
  const QString quoted = typed.size() > kLongestQuote ? typed.left(kLongestQuote) + QStringLiteral("...") : typed;
  return QStringLiteral(": the %1 box holds \"%2\", which cannot be a %1").arg(box, quoted);
}

// To the nearest whole pixel, halves to even; none when the text holds no number of pixels a
// side could have.
std::optional<std::int64_t> sidePixels(const QString& text) {
  const std::optional<double> value = typedNumber(text);
  if (!value || !(std::abs(*value) <= double(kMaxPictureSide) + 1)) return {};
  const auto pixels = std::int64_t(std::nearbyint(*value));
  if (pixels < 1 || pixels > kMaxPictureSide) return {};
  return pixels;
}

}  // namespace

void takeSizeDialogSnapshot(MainContext& context) {
  takeUndoSnapshot(context.surfaces);
  context.controls.undoEnabled = true;
}

std::optional<PictureSize> acceptedPictureSize(MainContext& context, const QString& widthText,
                                               const QString& heightText) {
  const std::optional<std::int64_t> w = sidePixels(widthText);
  const std::optional<std::int64_t> h = sidePixels(heightText);
  QString reason;
  if (!w) {
    reason = boxReason(QStringLiteral("width"), widthText);
  } else if (!h) {
    reason = boxReason(QStringLiteral("height"), heightText);
  } else if (!fitsPictureLimit(*w, *h)) {
    reason = QStringLiteral(" %1 x %2 pixels").arg(grouped(*w), grouped(*h));
  } else {
    return PictureSize{int(*w), int(*h)};
  }
  context.services.messageBox.warn(refusedSizeMessage(reason));
  return {};
}

void adoptNewPictureSize(MainContext& context) {
  context.session.baseScaleHeight = float(context.surfaces.canvas.height());
  context.session.baseScaleWidth = float(context.surfaces.canvas.width());
}

}  // namespace velmora
