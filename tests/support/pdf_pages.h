#pragma once

#include <vector>

#include <QRectF>
#include <QString>

namespace velmora::testing {

// What a page of a PDF file written by Qt shows: where each image lies, in points (1/72 inch)
// from the page's top-left corner.
struct PdfPage {
  std::vector<QRectF> images;
};

// Reads the pages of a PDF file as Qt's PDF writer lays it out (one content stream a page,
// images drawn with Do); enough to check where printed pictures went, not a PDF reader.
std::vector<PdfPage> readPdfPages(const QString& path);

}  // namespace velmora::testing
