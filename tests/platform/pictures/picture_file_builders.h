#pragma once

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>

// Picture files laid out byte by byte, so a test states exactly what a file holds.
namespace velmora::test {

inline void appendU16(QByteArray& bytes, std::uint32_t value) {
  bytes.append(char(value & 0xFF));
  bytes.append(char(value >> 8 & 0xFF));
}

inline void appendU32(QByteArray& bytes, std::uint32_t value) {
  appendU16(bytes, value & 0xFFFF);
  appendU16(bytes, value >> 16);
}

inline void appendBigEndianU32(QByteArray& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.append(char(value >> shift & 0xFF));
}

// A 40-byte BITMAPINFOHEADER.
inline QByteArray infoHeader(std::int32_t width, std::int32_t height, int bits, int compression) {
  QByteArray header;
  appendU32(header, 40);
  appendU32(header, std::uint32_t(width));
  appendU32(header, std::uint32_t(height));
  appendU16(header, 1);
  appendU16(header, std::uint32_t(bits));
  appendU32(header, std::uint32_t(compression));
  for (int i = 0; i < 5; ++i) appendU32(header, 0);
  return header;
}

// A BMP file: its file header, a 40-byte header, `extra` (masks, palette), then `pixels`.
inline QByteArray bmpFile(std::int32_t width, std::int32_t height, int bits, int compression, const QByteArray& extra,
                          const QByteArray& pixels) {
  const QByteArray header = infoHeader(width, height, bits, compression);
  const std::uint32_t offset = 14 + std::uint32_t(header.size() + extra.size());
  QByteArray file("BM");
  appendU32(file, offset + std::uint32_t(pixels.size()));
  appendU32(file, 0);
  appendU32(file, offset);
  return file + header + extra + pixels;
}

// An ICO file whose entries are `images` (bitmaps starting with their header, or PNG files),
// each listed with the given directory size.
struct IconImage {
  int width;
  int height;
  QByteArray data;
};

inline QByteArray icoFile(const QList<IconImage>& images) {
  QByteArray file;
  appendU16(file, 0);
  appendU16(file, 1);
  appendU16(file, std::uint32_t(images.size()));
  std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
  QByteArray data;
  for (const IconImage& image : images) {
    file.append(char(image.width % 256));
    file.append(char(image.height % 256));
    file.append(QByteArray(2, '\0'));
    appendU16(file, 1);
    appendU16(file, 32);
    appendU32(file, std::uint32_t(image.data.size()));
    appendU32(file, offset);
    offset += std::uint32_t(image.data.size());
    data += image.data;
  }
  return file + data;
}

inline std::uint32_t crc32(const QByteArray& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= std::uint8_t(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  return ~crc;
}

inline void appendPngChunk(QByteArray& file, const char* type, const QByteArray& data) {
  appendBigEndianU32(file, std::uint32_t(data.size()));
  const QByteArray typed = QByteArray(type) + data;
  file += typed;
  appendBigEndianU32(file, crc32(typed));
}

// A PNG file whose valid header claims the given size (8-bit RGBA) and which holds no pixels:
// enough for a reader to tell its size.
inline QByteArray pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  QByteArray header;
  appendBigEndianU32(header, width);
  appendBigEndianU32(header, height);
  header.append(QByteArray::fromHex("0806000000"));
  QByteArray file = QByteArray::fromHex("89504E470D0A1A0A");
  appendPngChunk(file, "IHDR", header);
  appendPngChunk(file, "IDAT", {});
  appendPngChunk(file, "IEND", {});
  return file;
}

}  // namespace velmora::test
