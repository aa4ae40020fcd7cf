#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>

// Writers of PNG and JPEG test pictures through the libraries themselves, for the kinds Qt's
// writer does not make: low bit depths, transparent colours, interlacing, CMYK, arithmetic
// coding, recorded orientations.
namespace velmora::test {

struct PngLayout {
  int width = 1;
  int height = 1;
  int colourType = 2;  // PNG_COLOR_TYPE_*
  int bitDepth = 8;
  bool interlaced = false;
  bool transparentColour = false;  // a tRNS chunk: per palette entry, or one colour
  int compression = 6;
  bool zeros = false;  // every sample 0 rather than a pattern
};
QByteArray pngBytes(const PngLayout& layout);

struct JpegLayout {
  int width = 1;
  int height = 1;
  int components = 3;  // 1 grey, 3 YCbCr, 4 CMYK
  int hSampling = 1;   // of the first component; 2, 2 is 4:2:0
  int vSampling = 1;
  bool progressive = false;
  bool arithmetic = false;
  int orientation = 0;  // recorded in an Exif block when not 0
};
QByteArray jpegBytes(const JpegLayout& layout);

}  // namespace velmora::test
