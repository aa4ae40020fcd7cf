#include "platform/pictures/ico_encoder.h"

#include <cstring>

#include <QBuffer>

#include "platform/pictures/byte_writer.h"
#include "platform/pictures/dib_info_header_writer.h"
#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

constexpr int kLargestBitmapEntry = 256;
constexpr std::uint32_t kDirectorySize = 6 + 16;

QByteArray bitmapEntry(const PixelBuffer& pixels) {
  const int width = pixels.width();
  const int height = pixels.height();
  const std::size_t maskStride = (std::size_t(width) + 31) / 32 * 4;
  const std::size_t colourBytes = std::size_t(width) * std::size_t(height) * 4;
  const std::size_t maskBytes = maskStride * std::size_t(height);

  QByteArray entry(qsizetype(kInfoHeaderSize + colourBytes + maskBytes), '\0');
  auto* at = reinterpret_cast<std::uint8_t*>(entry.data());
  // The height counts the mask's rows as well as the colours'.
  at = putInfoHeader(at, width, 2 * height, 32, std::uint32_t(colourBytes + maskBytes), 0);
  std::uint8_t* mask = at + colourBytes;
  for (int y = height - 1; y >= 0; --y, mask += maskStride) {
    const Pixel* row = pixels.row(y);
    for (int x = 0; x < width; ++x, at += 4) {
      const Pixel stored = isTransparent(row[x]) ? 0 : row[x] | kOpaque;
      std::memcpy(at, &stored, 4);  // B, G, R, A in a little-endian word
      if (stored == 0) mask[x / 8] |= std::uint8_t(0x80 >> (x % 8));
    }
  }
  return entry;
}

QByteArray pngEntry(const Picture& icon) {
  QByteArray entry;
  QBuffer buffer(&entry);
  buffer.open(QIODevice::WriteOnly);
  if (!imageView(icon).save(&buffer, "PNG")) return {};
  return entry;
}

}  // namespace

QByteArray encodeIco(const Picture& icon) {
  const int width = icon.width();
  const int height = icon.height();
  const bool fitsBitmap = width <= kLargestBitmapEntry && height <= kLargestBitmapEntry;
  const QByteArray entry = fitsBitmap ? bitmapEntry(*icon.pixels()) : pngEntry(icon);
  if (entry.isEmpty()) return {};

  QByteArray file(qsizetype(kDirectorySize), '\0');
  auto* at = reinterpret_cast<std::uint8_t*>(file.data());
  at = putU16(at, 0);  // reserved
  at = putU16(at, 1);  // an icon, not a cursor
  at = putU16(at, 1);  // one entry
  *at++ = std::uint8_t(fitsBitmap ? width % 256 : 0);  // 256 and above are written as 0
  *at++ = std::uint8_t(fitsBitmap ? height % 256 : 0);
  *at++ = 0;  // no palette
  *at++ = 0;
  at = putU16(at, 1);  // planes
  at = putU16(at, 32);
  at = putU32(at, std::uint32_t(entry.size()));
  putU32(at, kDirectorySize);
  return file + entry;
}

}  // namespace velmora
