#pragma once

#include <array>
#include <functional>

#include <QWidget>

class QToolButton;

namespace velmora {

constexpr int kIconToolCount = 4;

// Toolbar1 of the icon editor: pencil, colour picker, flood fill and rectangle, top to bottom.
// A button looks pressed only when the window says so.
class IconToolBar : public QWidget {
  Q_OBJECT

 public:
  IconToolBar(int height, QWidget* parent);

  // Runs with the button's number, 1 (top) to 4.
  std::function<void(int)> onClick;

  QToolButton* button(int number) const { return buttons_[std::size_t(number - 1)]; }
  void showPressed(int number);

 private:
  std::array<QToolButton*, kIconToolCount> buttons_{};
};

}  // namespace velmora
