/*
 * Decides from a file's first bytes whether to refuse it, giving back the reason or an empty
 * string. A BMP is judged by its parsed header, other known kinds by the size they declare. The
 * overload with a limit runs the general check first, then applies its own bound.
 */
#include "platform/pictures/picture_head_check.h"

#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/declared_picture_size.h"
#include "platform/pictures/picture_file_kind.h"
#include "platform/pictures/picture_load_reasons.h"

namespace velmora {

QString pictureHeadProblem(std::span<const std::uint8_t> head) {
  if (head.empty()) return QStringLiteral("The file is empty.");
  const PictureFileKind kind = pictureFileKind(head);
  if (kind == PictureFileKind::Unknown) return notAPictureReason();
  if (kind == PictureFileKind::Bmp) return readBmpHeader(ByteReader(head)).error;
  return declaredSizeProblem(head);
}

QString pictureHeadProblem(std::span<const std::uint8_t> head, const PictureLimit& limit) {
  if (QString problem = pictureHeadProblem(head); !problem.isEmpty()) return problem;
  if (pictureFileKind(head) != PictureFileKind::Bmp) return declaredSizeProblem(head, limit);
  // Parsed again without a look at its error, since the general check above has already refused a
  // header that reports one.
  const DibHeader bmp = readBmpHeader(ByteReader(head)).header;
  // A bitmap that carries a whole PNG or JPEG is measured by that picture, as the decoder does.
  if (bmp.compression == DibCompression::Jpeg || bmp.compression == DibCompression::Png) return {};
  return limit.fits(bmp.width, bmp.height) ? QString() : pictureTooLargeReason(bmp.width, bmp.height, limit);
}

}  // namespace velmora
