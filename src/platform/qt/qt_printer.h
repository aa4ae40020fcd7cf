#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>

#include "platform/services/printer.h"

namespace velmora {

// Prints through a QPrinter: the printer or PDF file that the print dialog (or printToPdf)
// chose. A document begins with the first picture painted after the printer was chosen and
// goes out at endDocument.
class QtPrinter final : public Printer {
 public:
  QtPrinter();

  // The device the print dialog sets up; call startNewDocument before changing it.
  QPrinter& device() { return printer_; }

  // Sends the document in progress, if any, so that the device can be set up for the next one.
  // A failure to send it is reported by the next endDocument.
  void startNewDocument();

  // Prints the next document to a PDF file, without a dialog and without page margins.
  void printToPdf(const QString& path);

  void paintPicture(const Picture& picture, int x, int y) override;
  void newPage() override;
  FileResult endDocument() override;

 private:
  bool beginDocument();
  void finishDocument();
  void keepFirstError(const QString& reason);

  QPrinter printer_{QPrinter::HighResolution};
  // Declared after the printer: a document still open at destruction ends before its device.
  QPainter painter_;
  // newPage only asks for the page; it is started when something is painted on it, so that a
  // newPage after the last picture leaves no empty page behind.
  bool pageWanted_ = false;
  bool beginFailed_ = false;  // this document could not start; don't retry for every picture
  QString error_;             // the first failure not yet reported by endDocument
};

}  // namespace velmora
