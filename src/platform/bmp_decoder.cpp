#include "platform/bmp_decoder.h"

#include "platform/byte_reader.h"
#include "platform/dib_header.h"
#include "platform/dib_pixels.h"
#include "platform/picture_image.h"
#include "platform/picture_limits.h"
#include "platform/picture_load_reasons.h"
#include "platform/qt_picture_reader.h"

namespace velmora {
namespace {

constexpr std::uint64_t kFileHeaderSize = 14;

PictureLoad failure(QString reason) { return {{}, std::move(reason)}; }

// Bitmaps meant for printers may carry a whole JPEG or PNG file as their pixels.
PictureLoad decodeEmbedded(const DibHeader& header, std::span<const std::uint8_t> embedded) {
  const QtPictureRead read = readWithQt(embedded, header.compression == DibCompression::Jpeg ? "jpeg" : "png");
  if (!read.error.isEmpty()) return failure(read.error);
  return {bitmapFromImage(read.image), {}};
}

}  // namespace

PictureLoad decodeBmp(std::span<const std::uint8_t> bytes) {
  const ByteReader reader(bytes);
  if (!reader.has(0, kFileHeaderSize)) return failure(damagedFileReason(QStringLiteral("it ends inside its header")));
  // The file's own size field is often wrong and never needed; the pixel offset is honoured.
  const std::uint64_t pixelOffset = reader.u32(10);
  const DibHeaderRead read = readDibHeader(reader, kFileHeaderSize, pixelOffset);
  if (!read.error.isEmpty()) return failure(read.error);
  const DibHeader& header = read.header;

  const bool embedded = header.compression == DibCompression::Jpeg || header.compression == DibCompression::Png;
  if (header.width <= 0 || header.height <= 0) {
    return failure(damagedFileReason(QStringLiteral("its width or height is not a positive number")));
  }
  if (!embedded && !fitsPictureLimit(header.width, header.height)) {
    return failure(pictureTooLargeReason(header.width, header.height));
  }
  // An offset into the headers cannot be meant; the pixels then follow the palette.
  const std::uint64_t pixelStart = pixelOffset >= header.paletteOffset ? pixelOffset : header.end;
  if (pixelStart >= reader.size()) return failure(damagedFileReason(QStringLiteral("it ends before its pixels")));
  if (embedded) return decodeEmbedded(header, reader.tail(pixelStart));

  const DibPixels pixels = decodeDibPixels(header, reader.tail(pixelStart), DibAlpha::Drop);
  return {Picture::bitmap(pixels.pixels), {}};
}

}  // namespace velmora
