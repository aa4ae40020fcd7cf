/*
 * Each dialog starts from the values kept in the CommonDialog base and writes the choice back only
 * after a confirm, so a cancel returns false and leaves those values alone. Open and Save share
 * one path that differs in mode, title and whether the file must exist. The print dialog works
 * directly on the printer's device, which paints the next document.
 */
#include "platform/qt/qt_common_dialog.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPrintDialog>

#include "platform/qt/qt_file_dialog_setup.h"
#include "platform/qt/qt_printer.h"
#include "platform/raster/pixel_format.h"
#include "platform/raster/qt_font.h"

namespace velmora {

QtCommonDialog::QtCommonDialog(QWidget* parent, QtPrinter& printer)
    : parent_(parent), printer_(printer) {}

bool QtCommonDialog::showOpen() { return showFileDialog(QFileDialog::AcceptOpen); }

bool QtCommonDialog::showSave() { return showFileDialog(QFileDialog::AcceptSave); }

bool QtCommonDialog::showFileDialog(QFileDialog::AcceptMode mode) {
  const bool opening = mode == QFileDialog::AcceptOpen;
  QFileDialog dialog(parent_, opening ? QStringLiteral("Open") : QStringLiteral("Save As"));
  // Qt's own dialog everywhere, so that the entries and the chosen entry behave the same on
  // every desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  setUpFileDialog(dialog, *this);
  if (dialog.exec() != QDialog::Accepted) return false;
  takeFileDialogChoice(dialog, *this);
  return true;
}

bool QtCommonDialog::showColour() {
  const QColor chosen = QColorDialog::getColor(QColor::fromRgb(pixelFromColour(colour)), parent_);
  // A cancelled colour dialog returns an invalid colour; there is no separate flag as there is for
  // fonts.
  if (!chosen.isValid()) return false;
  colour = colourFromPixel(chosen.rgb());
  return true;
}

bool QtCommonDialog::showFont() {
  bool confirmed = false;
  const QFont chosen = QFontDialog::getFont(&confirmed, qFontFromAttributes(font), parent_);
  if (!confirmed) return false;
  font = fontAttributesFromQFont(chosen);
  return true;
}

bool QtCommonDialog::showPrinter() {
  // Must come before the device is touched, as a document may still be painting on it. That
  // document is sent even if the dialog is then cancelled.
  printer_.startNewDocument();
  QPrinter& device = printer_.device();
  // Zero or negative copies show as 1 in the dialog.
  device.setCopyCount(copies > 0 ? copies : 1);
  QPrintDialog dialog(&device, parent_);
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  // Has to be read before the reset below, after which the device would answer 1.
  if (confirmed) copies = device.copyCount();
  // The program prints every copy itself, so the device must not repeat the pages.
  device.setCopyCount(1);
  return confirmed;
}

}  // namespace velmora
