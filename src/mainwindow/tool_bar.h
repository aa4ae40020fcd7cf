#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "model/tool_code.h"

class QToolButton;

namespace velmora {

constexpr int kToolButtonHeight = 23;  // 345 twips
constexpr int kToolButtonWidth = 23;

// Toolbar1: eleven image buttons stacked down the main window's left edge, freehand at the top.
// A button looks pressed only when the handlers say so (showPressed), never by being clicked.
class ToolBar : public QWidget {
  Q_OBJECT

 public:
  explicit ToolBar(QWidget* parent);

  // Runs with the button's index, 1 (top) to 11.
  std::function<void(int)> onClick;

  QToolButton* button(int index) const { return buttons_[index - 1]; }
  void showPressed(const std::array<bool, kToolButtonCount>& down);

 private:
  std::array<QToolButton*, kToolButtonCount> buttons_{};
};

}  // namespace velmora
