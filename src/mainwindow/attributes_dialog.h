#pragma once

#include "mainwindow/size_dialog.h"

namespace velmora {

// Attributes, "Attributes": gives the canvas a new size without scaling the picture. A small
// tool window with a fixed border.
class AttributesDialog final : public SizeDialog {
  Q_OBJECT

 public:
  AttributesDialog(MainContext& context, QWidget* parent);

 private:
  void fillFromCanvas() override;
  bool applyTypedSize() override;
};

}  // namespace velmora
