#pragma once

#include "model/editor_state.h"
#include "options/option_window.h"

class QRadioButton;

namespace velmora {

// filltyp, "Fill options": how the flood fill finds the edge of its area (fillMode), one option
// button per mode.
class FillOptionsWindow final : public OptionWindow {
  Q_OBJECT

 public:
  FillOptionsWindow(EditorState& state, QWidget* parent);

 private:
  void showSettings() override;
  void applySettings() override;

  EditorState& state_;
  QRadioButton* option1_;  // fillMode 0
  QRadioButton* option2_;  // fillMode 1
};

}  // namespace velmora
