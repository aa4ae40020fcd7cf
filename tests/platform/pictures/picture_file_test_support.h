#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cctype>
#include <string>
#include <vector>

#include "platform/raster/picture.h"
#include "support/testdata.h"

namespace velmora::test {

inline QByteArray fileContents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture's pixels as an ARGB32 image, copied so it outlives the picture.
inline QImage imageOf(const Picture& picture) {
  if (picture.isEmpty()) return {};
  const PixelBuffer& pixels = *picture.pixels();
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), pixels.width(), pixels.height(),
                qsizetype(pixels.width()) * 4, QImage::Format_ARGB32)
      .copy();
}

inline std::vector<Pixel> pixelsOf(const Picture& picture) {
  if (picture.isEmpty()) return {};
  return {picture.pixels()->data(), picture.pixels()->data() + picture.pixels()->pixelCount()};
}

// A test data file's name as a test name may hold it.
inline std::string testNameOf(std::string file) {
  for (char& c : file)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return file;
}

}  // namespace velmora::test
