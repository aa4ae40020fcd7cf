#pragma once

#include <QFileDialog>
#include <QPointer>

#include "platform/services/common_dialog.h"

namespace velmora {

class QtPrinter;

// A window's standard dialogs, shown with Qt's dialogs over that window. The flags are kept for
// the callers only: Qt's dialogs need none of them (Save always asks before overwriting a file).
class QtCommonDialog final : public CommonDialog {
 public:
  QtCommonDialog(QWidget* parent, QtPrinter& printer);

  bool showOpen() override;
  bool showSave() override;
  bool showColour() override;
  bool showFont() override;
  bool showPrinter() override;

  // The window the boxes are shown over; it may be made after the service, and go before it.
  void setParentWidget(QWidget* parent) { parent_ = parent; }

 private:
  bool showFileDialog(QFileDialog::AcceptMode mode);

  QPointer<QWidget> parent_;
  QtPrinter& printer_;
};

}  // namespace velmora
