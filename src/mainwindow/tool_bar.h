#pragma once

#include <bitset>
#include <functional>
#include <vector>

#include <QWidget>

#include "model/main_controls.h"
#include "tools/tool_table.h"

class QToolButton;

namespace velmora {

constexpr int kToolButtonHeight = 23;  // 345 twips
constexpr int kToolButtonWidth = 23;
constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

// Toolbar1: a button for each row of the tool table, stacked down the main window's left edge, freehand at the top.
// A button looks pressed only when the handlers say so (showPressed), never by being clicked.
// Besides the left clicks it reports right presses and every mouse move, with the height from
// the bar's top in 1/1440 inch.
class ToolBar : public QWidget {
  Q_OBJECT

 public:
  explicit ToolBar(QWidget* parent);

  // Runs with the button's index, 1 (top) to kToolButtonCount.
  std::function<void(int)> onClick;
  std::function<void(double)> onRightPress;
  std::function<void(double)> onMove;

  QToolButton* button(int index) const { return buttons_[index - 1]; }
  void showPressed(const std::bitset<kMostToolButtons>& down);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Presses and moves the buttons leave are the bar's: they must not reach the main window's
  // background, where a move empties the help line.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::vector<QToolButton*> buttons_;
};

}  // namespace velmora
