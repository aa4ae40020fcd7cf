#include "platform/pictures/bmp_decoder.h"

#include "platform/pictures/byte_reader.h"
#include "platform/pictures/dib_header.h"
#include "platform/pictures/dib_pixels.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/picture_load_reasons.h"
#include "platform/pictures/qt_picture_reader.h"
#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

constexpr std::uint64_t kFileHeaderSize = 14;

// Bitmaps meant for printers may carry a whole JPEG or PNG file as their pixels.
PictureLoad decodeEmbedded(const DibHeader& header, std::span<const std::uint8_t> embedded) {
  const QtPictureRead read = readWithQt(embedded, header.compression == DibCompression::Jpeg ? "jpeg" : "png");
  if (!read.error.isEmpty()) return {{}, read.error};
  return {bitmapFromImage(read.image), {}};
}

}  // namespace

PictureLoad decodeBmp(std::span<const std::uint8_t> bytes) {
  const ByteReader reader(bytes);
  if (!reader.has(0, kFileHeaderSize)) {
    return {{}, damagedFileReason(QStringLiteral("it ends inside its header"))};
  }
  // The file's own size field is often wrong and never needed; the pixel offset is honoured.
  const std::uint64_t pixelOffset = reader.u32(10);
  const DibHeaderRead read = readDibHeader(reader, kFileHeaderSize, pixelOffset);
  if (!read.error.isEmpty()) return {{}, read.error};
  const DibHeader& header = read.header;

  const bool embedded = header.compression == DibCompression::Jpeg || header.compression == DibCompression::Png;
  if (header.width <= 0 || header.height <= 0) {
    return {{}, damagedFileReason(QStringLiteral("its width or height is not a positive number"))};
  }
  if (!embedded && !fitsPictureLimit(header.width, header.height)) {
    return {{}, pictureTooLargeReason(header.width, header.height)};
  }
  // An offset into the headers cannot be meant; the pixels then follow the palette.
  const std::uint64_t pixelStart = pixelOffset >= header.paletteOffset ? pixelOffset : header.end;
  if (pixelStart >= reader.size()) {
    return {{}, damagedFileReason(QStringLiteral("it ends before its pixels"))};
  }
  if (embedded) return decodeEmbedded(header, reader.tail(pixelStart));

  const DibPixels pixels = decodeDibPixels(header, reader.tail(pixelStart), DibAlpha::Drop);
  return {Picture::bitmap(pixels.pixels), {}};
}

}  // namespace velmora
