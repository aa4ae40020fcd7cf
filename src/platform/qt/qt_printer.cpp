#include "platform/qt/qt_printer.h"

#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

// Pictures are sized in pixels of a 96 dpi screen.
constexpr double kScreenDotsPerInch = 96.0;

}  // namespace

QtPrinter::QtPrinter() {
  // Names the job in print queues and the file the print dialog suggests for a PDF.
  printer_.setDocName(QStringLiteral("Velmora"));
}

void QtPrinter::startNewDocument() {
  finishDocument();
  beginFailed_ = false;
}

void QtPrinter::printToPdf(const QString& path) {
  startNewDocument();
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(path);
  // A file has no edge a printer can't reach: (0, 0) is the corner of the page.
  printer_.setPageMargins(QMarginsF());
}

void QtPrinter::paintPicture(const Picture& picture, int x, int y) {
  if (picture.isEmpty() || !beginDocument()) return;
  if (pageWanted_) {
    pageWanted_ = false;
    if (!printer_.newPage()) {
      keepFirstError(QStringLiteral("the printer could not start a new page"));
    }
  }
  const double scale = printer_.resolution() / kScreenDotsPerInch;
  const QRectF target(x * scale, y * scale, picture.width() * scale, picture.height() * scale);
  painter_.drawImage(target, imageView(picture));
}

void QtPrinter::newPage() {
  if (painter_.isActive()) pageWanted_ = true;
}

FileResult QtPrinter::endDocument() {
  startNewDocument();
  FileResult result = error_.isEmpty() ? FileResult::success() : FileResult::failure(error_);
  error_.clear();
  return result;
}

bool QtPrinter::beginDocument() {
  if (painter_.isActive()) return true;
  if (beginFailed_) return false;
  if (!painter_.begin(&printer_)) {
    beginFailed_ = true;
    keepFirstError(printer_.outputFormat() == QPrinter::PdfFormat
                       ? QStringLiteral("the PDF file could not be written")
                       : QStringLiteral("the printer could not be opened"));
    return false;
  }
  // Each picture pixel becomes a block of printer dots: exact colours, no blending.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.setRenderHint(QPainter::LosslessImageRendering, true);
  return true;
}

void QtPrinter::finishDocument() {
  pageWanted_ = false;
  if (!painter_.isActive()) return;
  if (!painter_.end() || printer_.printerState() == QPrinter::Error) {
    keepFirstError(QStringLiteral("the print job could not be completed"));
  }
}

void QtPrinter::keepFirstError(const QString& reason) {
  if (error_.isEmpty()) error_ = reason;
}

}  // namespace velmora
