#include "platform/pictures/bmp_decoder.h"

#include "platform/pictures/dib_pixels.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/picture_load_reasons.h"
#include "platform/pictures/jpeg_reader.h"
#include "platform/pictures/picture_stream.h"
#include "platform/pictures/png_reader.h"

namespace velmora {
namespace {

constexpr std::uint64_t kFileHeaderSize = 14;

// What a file's pixel data can stand for. A complete 1-bit picture holds 8 pixels a byte, so
// 16 pixels a byte lets a file of stored rows open with up to half its rows missing (shown
// white). A run-length code covers at most 255 pixels with two bytes, so 128 pixels a byte is
// more than any run can reach; end-of-line and delta codes may lawfully leave the rest to the
// background, but a few bytes must not cost a gigabyte.
constexpr std::uint64_t kPixelsPerStoredByte = 16;
constexpr std::uint64_t kPixelsPerRunLengthByte = 128;

bool isEmbedded(const DibHeader& header) {
  return header.compression == DibCompression::Jpeg || header.compression == DibCompression::Png;
}

// Bitmaps meant for printers may carry a whole JPEG or PNG file as their pixels.
PictureLoad decodeEmbedded(const DibHeader& header, std::span<const std::uint8_t> embedded) {
  BytesStream stream(embedded);
  return header.compression == DibCompression::Jpeg ? readJpeg(stream) : readPng(stream, PngAs::Bitmap);
}

}  // namespace

DibHeaderRead readBmpHeader(const ByteReader& reader) {
  if (!reader.has(0, kFileHeaderSize)) {
    return {{}, damagedFileReason(QStringLiteral("it ends inside its header"))};
  }
  // The file's own size field is often wrong and never needed; the pixel offset is honoured.
  DibHeaderRead read = readDibHeader(reader, kFileHeaderSize, reader.u32(10));
  if (!read.error.isEmpty()) return read;
  const DibHeader& header = read.header;
  if (header.width <= 0 || header.height <= 0) {
    read.error = damagedFileReason(QStringLiteral("its width or height is not a positive number"));
  } else if (!isEmbedded(header) && !fitsPictureLimit(header.width, header.height)) {
    read.error = pictureTooLargeReason(header.width, header.height);
  }
  return read;
}

BmpPixelsAt locateBmpPixels(const ByteReader& reader, std::uint64_t fileSize) {
  const DibHeaderRead read = readBmpHeader(reader);
  if (!read.error.isEmpty()) return {{}, 0, read.error};
  const DibHeader& header = read.header;
  const std::uint64_t pixelOffset = reader.u32(10);

  // An offset into the headers cannot be meant; the pixels then follow the palette.
  const std::uint64_t start = pixelOffset >= header.paletteOffset ? pixelOffset : header.end;
  if (start >= fileSize) return {{}, 0, damagedFileReason(QStringLiteral("it ends before its pixels"))};
  // Run-length data may stand for any number of rows in a few bytes, but stored rows must be
  // there: a header alone must not become a gigabyte of white.
  if (hasPlainRows(header) && fileSize - start < dibRowBytes(header.width, header.bitsPerPixel)) {
    return {{}, 0, damagedFileReason(QStringLiteral("it is cut short: its pixels do not fill one row"))};
  }
  // Refused before the picture is made, so that what a file costs follows what it holds.
  const std::uint64_t perByte = hasPlainRows(header) ? kPixelsPerStoredByte : kPixelsPerRunLengthByte;
  if (!isEmbedded(header) && !dataCanCover(header.width, header.height, fileSize - start, perByte)) {
    return {{}, 0, cutShortReason(fileSize - start, header.width, header.height)};
  }
  return {header, start, {}};
}

PictureLoad decodeBmp(std::span<const std::uint8_t> bytes) {
  const ByteReader reader(bytes);
  const BmpPixelsAt at = locateBmpPixels(reader, reader.size());
  if (!at.error.isEmpty()) return {{}, at.error};
  if (isEmbedded(at.header)) return decodeEmbedded(at.header, reader.tail(at.start));
  const DibPixels pixels = decodeDibPixels(at.header, reader.tail(at.start), DibAlpha::Drop);
  return {Picture::bitmap(pixels.pixels), {}};
}

}  // namespace velmora
