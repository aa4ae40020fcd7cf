/*
 * Reads a picture's announced size straight from the first bytes of a PNG or GIF and checks it
 * against a limit. A size that cannot be read counts as no problem, so an empty reason does not
 * mean that the picture is sound.
 */
#include "platform/pictures/declared_picture_size.h"

#include "platform/pictures/byte_reader.h"
#include "platform/pictures/picture_file_kind.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/picture_load_reasons.h"
#include "platform/pictures/png_chunks.h"

namespace velmora {

std::optional<DeclaredSize> declaredPictureSize(std::span<const std::uint8_t> bytes) {
  const ByteReader reader(bytes);
  switch (pictureFileKind(bytes)) {
    case PictureFileKind::Png:
      // The signature, then IHDR's length and name, then its width and height.
      if (!reader.has(0, 24) || !isPngChunkType(bytes.subspan(12, 4), "IHDR")) return std::nullopt;
      // PNG numbers are big-endian, so the little-endian reader cannot serve here.
      return DeclaredSize{pngU32(bytes.subspan(16)), pngU32(bytes.subspan(20))};
    case PictureFileKind::Gif:
      if (!reader.has(0, 10)) return std::nullopt;
      // The screen size follows the 6-byte signature and version.
      return DeclaredSize{reader.u16(6), reader.u16(8)};
    default:
      return std::nullopt;
  }
}

QString declaredSizeProblem(std::span<const std::uint8_t> bytes, const PictureLimit& limit) {
  const auto declared = declaredPictureSize(bytes);
  if (!declared || declared->width == 0 || declared->height == 0 || limit.fits(declared->width, declared->height)) {
    return {};
  }
  return pictureTooLargeReason(declared->width, declared->height, limit);
}

}  // namespace velmora
