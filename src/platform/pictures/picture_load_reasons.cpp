/*
 * Builds the refusal texts shown for a picture that does not load. The cut-short text goes through
 * the damaged-file one, which adds the opening words and the full stop.
 */
#include "platform/pictures/picture_load_reasons.h"

#include "platform/pictures/picture_limits.h"

namespace velmora {

QString notAPictureReason() { return QStringLiteral("This is not a picture file Velmora can open."); }

QString damagedFileReason(const QString& detail) {
  return QStringLiteral("The file is damaged: %1.").arg(detail);
}

QString cutShortReason(std::uint64_t dataBytes, std::int64_t width, std::int64_t height) {
  return damagedFileReason(QStringLiteral("it is cut short: %1 bytes of picture data cannot cover %2 x %3 pixels")
                               .arg(dataBytes)
                               .arg(width)
                               .arg(height));
}

QString pictureTooLargeReason(std::int64_t width, std::int64_t height, const PictureLimit& limit) {
  const QString admits = QString::fromLatin1(limit.admits);
  // With a pixel bound no tighter than the side squared, the side alone tells the whole rule, as
  // for kStampLimit (1024 * 1024 both ways). A bound of 24000 * 18000 is below 32767 squared, so
  // both numbers are named.
  if (limit.maxPixels >= limit.maxSide * limit.maxSide) {
    return QStringLiteral("The picture is too large: %1 x %2 pixels, where Velmora takes %3 of up to %4 x %4 pixels.")
        .arg(width)
        .arg(height)
        .arg(admits)
        .arg(limit.maxSide);
  }
  // The division drops the remainder: 432,000,000 pixels read as 432 million.
  return QStringLiteral("The picture is too large: %1 x %2 pixels, where Velmora opens %3 of up to %4 million "
                        "pixels and %5 pixels a side.")
      .arg(width)
      .arg(height)
      .arg(admits)
      .arg(limit.maxPixels / 1000000)
      .arg(limit.maxSide);
}

}  // namespace velmora
