#pragma once

#include <functional>

#include <QDialog>

#include "model/main_context.h"

class QLineEdit;

namespace velmora {

// What the Resize and Attributes dialogs share: a width box over a height box, each with its
// label, and a tall, narrow OK button at the right edge. Shown without blocking the main
// window; OK applies and closes unless the size is refused, and closing any other way (title
// bar, Escape) changes nothing.
class SizeDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the dialog filled from the canvas, or brings it forward as it stands when it is open.
  void showDialog();

  // Runs after a handler changed the records, so that the main window shows them.
  std::function<void()> onChange;

 protected:
  SizeDialog(MainContext& context, const QString& name, const QString& caption, const QString& widthLabel,
             const QString& heightLabel, Qt::WindowFlags kind, QWidget* parent);

  virtual void fillFromCanvas() = 0;
  // OK pressed: true when the dialog is done.
  virtual bool applyTypedSize() = 0;

  MainContext& context_;
  QLineEdit* widthBox_;   // Text1
  QLineEdit* heightBox_;  // Text2

 private:
  void accept() override;
};

}  // namespace velmora
