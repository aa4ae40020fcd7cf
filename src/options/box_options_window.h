#pragma once

#include "model/editor_state.h"
#include "options/option_window.h"

class QSlider;

namespace velmora {

// Form2, "Rectangle Options": the corner rounding of the box tool, curveX and curveY, each on a
// slider from 0 to 200. A small tool window that stays over the main window.
class BoxOptionsWindow final : public OptionWindow {
  Q_OBJECT

 public:
  BoxOptionsWindow(EditorState& state, QWidget* parent);

 private:
  void showSettings() override;
  void applySettings() override;

  EditorState& state_;
  QSlider* slider1_;
  QSlider* slider2_;
};

}  // namespace velmora
