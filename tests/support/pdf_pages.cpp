/*
 * Reads a PDF file just far enough to tell where the images on its pages lie. readPdfPages finds
 * the page objects by pattern, objectStream fetches and unpacks the content stream a page names,
 * and placedImages runs through its operators and returns rectangles measured from the top of the
 * page. Pages come in the order they stand in the file.
 */
#include "pdf_pages.h"

#include <QFile>
#include <QRegularExpression>
#include <QStack>
#include <QTransform>
#include <QtEndian>

namespace velmora::testing {
namespace {

QByteArray objectStream(const QByteArray& pdf, const QByteArray& number) {
  // The line start before the number keeps object 2 from matching inside "12 0 obj".
  const QRegularExpression start(QStringLiteral("(?:^|\\n)%1 0 obj\\s*<<(.*?)>>\\s*stream\\r?\\n")
                                     .arg(QString::fromLatin1(number)),
                                 QRegularExpression::DotMatchesEverythingOption);
  // Latin-1 gives one character for one byte, so the offsets of the match also hold in the byte
  // array.
  const QRegularExpressionMatch match = start.match(QString::fromLatin1(pdf));
  if (!match.hasMatch()) return {};
  const qsizetype begin = match.capturedEnd();
  const QByteArray data = pdf.mid(begin, pdf.indexOf("endstream", begin) - begin);
  if (!match.captured(1).contains(QStringLiteral("/FlateDecode"))) return data;
  // qUncompress wants zlib data behind a size hint; it grows its buffer when the hint is short.
  QByteArray sized(4, '\0');
  // The hint is a big-endian guess of four times the packed size: 400 for 100 bytes.
  qToBigEndian<quint32>(quint32(data.size()) * 4, sized.data());
  return qUncompress(sized + data);
}

// Follows the graphics state's matrix through q, Q and cm; each Do places the unit square.
std::vector<QRectF> placedImages(const QByteArray& content, double pageHeight) {
  std::vector<QRectF> images;
  QTransform matrix;
  QStack<QTransform> saved;
  std::vector<double> operands;
  for (const QByteArray& token : content.simplified().split(' ')) {
    bool isNumber = false;
    const double number = token.toDouble(&isNumber);
    if (isNumber) {
      operands.push_back(number);
      continue;
    }
    if (token == "q") saved.push(matrix);
    if (token == "Q" && !saved.isEmpty()) matrix = saved.pop();
    if (token == "cm" && operands.size() >= 6) {
      // Operands stand before their operator, so the last six numbers belong to this cm.
      const double* m = operands.data() + operands.size() - 6;
      // Qt multiplies points from the left, so the new matrix goes first and the one in force is
      // applied after it.
      matrix = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * matrix;
    }
    if (token == "Do") {
      const QRectF placed = matrix.mapRect(QRectF(0, 0, 1, 1));
      // PDF measures y upwards, so bottom() is the image's upper edge: on a page 842 high, an
      // image from y 700 to 800 gets the top 842 - 800 = 42.
      images.push_back(QRectF(placed.left(), pageHeight - placed.bottom(), placed.width(), placed.height()));
    }
    if (!token.startsWith('/')) operands.clear();
  }
  return images;
}

}  // namespace

std::vector<PdfPage> readPdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = file.readAll();
  // The space required after /Page keeps out the /Pages node. The first capture is the number of
  // the content object, the second the last figure of the media box, used as the page height.
  const QRegularExpression pageObject(
      QStringLiteral("<<\\s*/Type /Page\\s.*?/Contents (\\d+) 0 R.*?/MediaBox \\[[\\d.]+ [\\d.]+ [\\d.]+ ([\\d.]+)\\]"),
      QRegularExpression::DotMatchesEverythingOption);
  std::vector<PdfPage> pages;
  for (const QRegularExpressionMatch& page : pageObject.globalMatch(QString::fromLatin1(pdf))) {
    const QByteArray content = objectStream(pdf, page.captured(1).toLatin1());
    // A page whose content stream is not found is still listed, with no images.
    pages.push_back({placedImages(content, page.captured(2).toDouble())});
  }
  return pages;
}

}  // namespace velmora::testing
