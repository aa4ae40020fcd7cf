#include "options/fill_options_window.h"

#include "options/wrapping_radio_button.h"

namespace velmora {
namespace {

// The controls with a margin of 8 pixels to the right of the option buttons and below OK.
constexpr QSize kClientSize(177, 137);

}  // namespace

FillOptionsWindow::FillOptionsWindow(EditorState& state, QWidget* parent)
    : OptionWindow(QStringLiteral("filltyp"), QStringLiteral("Fill options"), kClientSize, Qt::Dialog, parent),
      state_(state),
      option1_(new WrappingRadioButton(QStringLiteral("Option1"),
                                       QStringLiteral("Fill until a border matching the left click color is reached"),
                                       twipsRect(120, 120, 2415, 495), this)),
      option2_(new WrappingRadioButton(QStringLiteral("Option2"), QStringLiteral("Fill Until any border is reached"),
                                       twipsRect(120, 720, 2415, 615), this)) {
  addOkButton(twipsRect(480, 1560, 1575, 375));
}

void FillOptionsWindow::showSettings() {
  // A mode without a button of its own selects neither, which the buttons' grouping alone
  // would not allow.
  option1_->setAutoExclusive(false);
  option2_->setAutoExclusive(false);
  option1_->setChecked(state_.fillMode == 0);
  option2_->setChecked(state_.fillMode == 1);
  option1_->setAutoExclusive(true);
  option2_->setAutoExclusive(true);
}

void FillOptionsWindow::applySettings() {
  if (option1_->isChecked()) state_.fillMode = 0;
  if (option2_->isChecked()) state_.fillMode = 1;
}

}  // namespace velmora
