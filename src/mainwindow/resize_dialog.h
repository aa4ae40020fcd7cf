#pragma once

#include "commands/resize_picture.h"
#include "mainwindow/size_dialog.h"

class QCheckBox;
class QLabel;

namespace velmora {

// resize, "Resize": scales the picture to a new width and height, keeping its proportions when
// "Maintain Aspect Ratio" is checked. Explains the check box on the help line.
class ResizeDialog final : public SizeDialog {
  Q_OBJECT

 public:
  ResizeDialog(MainContext& context, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void fillFromCanvas() override;
  bool applyTypedSize() override;
  void readBoxes();
  void showBoxes();
  void showHelp(const QString& text);

  ResizeFields fields_;
  QCheckBox* keepProportions_;  // Check1
  QLabel* keepProportionsLabel_;  // Label3
};

}  // namespace velmora
