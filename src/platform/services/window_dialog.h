#pragma once

#include "platform/services/common_dialog.h"

namespace velmora {

// A window's own dialog object, shown through another one: it keeps its own file name, filter,
// filter index, colour, font and copies between uses, so a second window can have its own
// without a dialog service of its own. The other object's values are as they were afterwards.
class WindowDialog final : public CommonDialog {
 public:
  explicit WindowDialog(CommonDialog& shownThrough) : shownThrough_(shownThrough) {}

  bool showOpen() override { return showWith(&CommonDialog::showOpen); }
  bool showSave() override { return showWith(&CommonDialog::showSave); }
  bool showColour() override { return showWith(&CommonDialog::showColour); }
  bool showFont() override { return showWith(&CommonDialog::showFont); }
  bool showPrinter() override { return showWith(&CommonDialog::showPrinter); }

 private:
  bool showWith(bool (CommonDialog::*show)());

  CommonDialog& shownThrough_;
};

}  // namespace velmora
