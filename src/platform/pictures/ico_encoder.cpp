/*
 * Packs pictures into an ICO file in memory: a directory, then the data of its entries. One path
 * stores a single icon in true colour or, when it is too large for a bitmap entry, as PNG; the
 * other stores several images at 4 bits over one palette gathered from all of them beforehand.
 * Both collect finished entry bytes first, because the directory must state sizes and offsets
 * before the data follows. An empty result means refusal or failure.
 */
#include "platform/pictures/ico_encoder.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include <QBuffer>

#include "platform/pictures/byte_writer.h"
#include "platform/pictures/dib_info_header_writer.h"
#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

constexpr int kLargestBitmapEntry = 256;
constexpr std::uint32_t kDirectoryHeaderSize = 6;
constexpr std::uint32_t kDirectoryEntrySize = 16;
constexpr int kSixteenColours = 16;

// What the directory says of one entry besides its place in the file.
struct EntryData {
  int width = 0;
  int height = 0;
  int paletteColours = 0;  // 0: no palette
  int bitsPerPixel = 32;
  QByteArray bytes;
};

// Rows of one bit a pixel are padded to 32 bits: 16 pixels take 4 bytes, 33 take 8.
std::size_t maskStride(int width) { return (std::size_t(width) + 31) / 32 * 4; }

// The AND mask of an icon, bottom row first: a set bit for each transparent pixel.
void putAndMask(std::uint8_t* mask, const PixelBuffer& pixels) {
  // Bits are only ever set here, so the caller must hand over zeroed memory.
  for (int y = pixels.height() - 1; y >= 0; --y, mask += maskStride(pixels.width())) {
    const Pixel* row = pixels.row(y);
    for (int x = 0; x < pixels.width(); ++x) {
      if (isTransparent(row[x])) mask[x / 8] |= std::uint8_t(0x80 >> (x % 8));
    }
  }
}

QByteArray trueColourEntry(const PixelBuffer& pixels) {
  const int width = pixels.width();
  const int height = pixels.height();
  const std::size_t colourBytes = std::size_t(width) * std::size_t(height) * 4;
  const std::size_t maskBytes = maskStride(width) * std::size_t(height);

  QByteArray entry(qsizetype(kInfoHeaderSize + colourBytes + maskBytes), '\0');
  auto* at = reinterpret_cast<std::uint8_t*>(entry.data());
  // The height counts the mask's rows as well as the colours'.
  at = putInfoHeader(at, width, 2 * height, 32, std::uint32_t(colourBytes + maskBytes), 0);
  // The mask goes in first, while at still marks the start of the colours; the loop below moves it
  // on.
  putAndMask(at + colourBytes, pixels);
  for (int y = height - 1; y >= 0; --y) {
    const Pixel* row = pixels.row(y);
    for (int x = 0; x < width; ++x, at += 4) {
      // Transparent pixels become all zero and the others get full alpha, so alpha and mask agree
      // on each pixel.
      const Pixel stored = isTransparent(row[x]) ? 0 : row[x] | kOpaque;
      std::memcpy(at, &stored, 4);  // B, G, R, A in a little-endian word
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

// The opaque colours of all the images, in the order first met; nothing above 16 colours.
std::optional<std::vector<Pixel>> sharedPalette(std::span<const Picture> images) {
  // Alpha is forced to opaque before comparing, so pixels that differ only in alpha share a slot.
  // Images without an opaque pixel give an empty palette, which is a success, unlike the nullopt
  // for a 17th colour.
  std::vector<Pixel> palette;
  for (const Picture& image : images) {
    const PixelBuffer& pixels = *image.pixels();
    for (int y = 0; y < pixels.height(); ++y) {
      for (const Pixel pixel : std::span(pixels.row(y), std::size_t(pixels.width()))) {
        if (isTransparent(pixel) || std::ranges::find(palette, pixel | kOpaque) != palette.end()) continue;
        if (palette.size() == kSixteenColours) return std::nullopt;
        palette.push_back(pixel | kOpaque);
      }
    }
  }
  return palette;
}

// A 4-bit entry; transparent pixels take palette index 0 under a set mask bit.
QByteArray sixteenColourEntry(const PixelBuffer& pixels, const std::vector<Pixel>& palette) {
  const int width = pixels.width();
  const int height = pixels.height();
  // Two pixels share a byte and rows are padded to 4 bytes: a width of 5 needs 20 bits and takes 4
  // bytes, a width of 16 takes 8.
  const std::size_t colourStride = (std::size_t(width) * 4 + 31) / 32 * 4;
  const std::size_t paletteBytes = kSixteenColours * 4;
  const std::size_t colourBytes = colourStride * std::size_t(height);
  const std::size_t maskBytes = maskStride(width) * std::size_t(height);

  QByteArray entry(qsizetype(kInfoHeaderSize + paletteBytes + colourBytes + maskBytes), '\0');
  auto* at = reinterpret_cast<std::uint8_t*>(entry.data());
  at = putInfoHeader(at, width, 2 * height, 4, std::uint32_t(colourBytes + maskBytes), 0);
  // All 16 slots are present in the entry whatever the palette's size; unused ones keep their
  // zeros.
  for (std::size_t i = 0; i < palette.size(); ++i) putU32(at + 4 * i, palette[i] & ~kOpaque);  // B, G, R, 0
  at += paletteBytes;
  putAndMask(at + colourBytes, pixels);
  for (int y = height - 1; y >= 0; --y, at += colourStride) {
    const Pixel* row = pixels.row(y);
    for (int x = 0; x < width; ++x) {
      if (isTransparent(row[x])) continue;
      // The search must succeed, so the palette has to come from sharedPalette over images that
      // include this one.
      const auto index = std::uint8_t(std::ranges::find(palette, row[x] | kOpaque) - palette.begin());
      // The left pixel of a pair takes the high half of the byte: indexes 3 and 10 give 0x3A.
      at[x / 2] |= x % 2 == 0 ? std::uint8_t(index << 4) : index;
    }
  }
  return entry;
}

QByteArray icoFile(const std::vector<EntryData>& entries) {
  const std::uint32_t directorySize = kDirectoryHeaderSize + kDirectoryEntrySize * std::uint32_t(entries.size());
  QByteArray file(qsizetype(directorySize), '\0');
  auto* at = reinterpret_cast<std::uint8_t*>(file.data());
  at = putU16(at, 0);  // reserved
  at = putU16(at, 1);  // an icon, not a cursor
  at = putU16(at, std::uint32_t(entries.size()));
  // Offsets count from the start of the file. With two entries the first lies at 6 + 2 * 16 = 38
  // and the second follows its last byte, so the data must be appended in directory order.
  std::uint32_t offset = directorySize;
  for (const EntryData& entry : entries) {
    *at++ = std::uint8_t(entry.width % 256);  // 256 and above are written as 0
    *at++ = std::uint8_t(entry.height % 256);
    *at++ = std::uint8_t(entry.paletteColours % 256);
    *at++ = 0;
    at = putU16(at, 1);  // planes
    at = putU16(at, std::uint32_t(entry.bitsPerPixel));
    at = putU32(at, std::uint32_t(entry.bytes.size()));
    at = putU32(at, offset);
    offset += std::uint32_t(entry.bytes.size());
  }
  for (const EntryData& entry : entries) file += entry.bytes;
  return file;
}

bool fitsBitmapEntry(const Picture& image) {
  return image.width() <= kLargestBitmapEntry && image.height() <= kLargestBitmapEntry;
}

}  // namespace

QByteArray encodeIco(const Picture& icon) {
  const bool fitsBitmap = fitsBitmapEntry(icon);
  // A larger icon passes 0 for both sides, since the remainder taken in icoFile would turn 300
  // into 44.
  EntryData entry{fitsBitmap ? icon.width() : 0, fitsBitmap ? icon.height() : 0, 0, 32,
                  fitsBitmap ? trueColourEntry(*icon.pixels()) : pngEntry(icon)};
  if (entry.bytes.isEmpty()) return {};
  return icoFile({entry});
}

QByteArray encodeSixteenColourIco(std::span<const Picture> images) {
  // Empty images are refused here, before sharedPalette reads their pixels.
  if (images.empty() || !std::ranges::all_of(images, [](const Picture& image) {
        return !image.isEmpty() && fitsBitmapEntry(image);
      })) {
    return {};
  }
  const auto palette = sharedPalette(images);
  if (!palette) return {};
  std::vector<EntryData> entries;
  for (const Picture& image : images) {
    entries.push_back({image.width(), image.height(), kSixteenColours, 4, sixteenColourEntry(*image.pixels(), *palette)});
  }
  return icoFile(entries);
}

}  // namespace velmora
