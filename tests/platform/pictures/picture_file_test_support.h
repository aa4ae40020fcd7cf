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
#include "platform/raster/picture_image.h"
#include "support/pixel_compare.h"
#include "support/testdata.h"

namespace velmora::test {

inline QByteArray fileContents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture's pixels as an ARGB32 image, copied so it outlives the picture.
inline QImage imageOf(const Picture& picture) {
  if (picture.isEmpty()) return {};
  return imageView(Picture::icon(picture.sharedPixels())).copy();
}

inline std::vector<Pixel> pixelsOf(const Picture& picture) {
  if (picture.isEmpty()) return {};
  return testing::pixelsInOrder(*picture.pixels());
}

// A test data file's name as a test name may hold it.
inline std::string testNameOf(std::string file) {
  for (char& c : file)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return file;
}

}  // namespace velmora::test
