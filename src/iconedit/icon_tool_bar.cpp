/*
 * Stacks the icon editor's tool buttons in a column and passes each click on by number, leaving
 * the choice of the pressed button to its owner.
 */
#include "iconedit/icon_tool_bar.h"

#include <QToolButton>

#include "iconedit/icon_tool_images.h"

namespace velmora {
namespace {

constexpr int kBarWidth = 33;
constexpr int kButtonHeight = 30;

}  // namespace

IconToolBar::IconToolBar(int height, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Toolbar1"));
  setFixedSize(kBarWidth, height);
  for (int number = 1; number <= kIconToolCount; ++number) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("Toolbar1_%1").arg(number));
    // Buttons touch without gaps: number 3 starts at y = 60.
    button->setGeometry(0, kButtonHeight * (number - 1), kBarWidth, kButtonHeight);
    button->setIcon(iconToolImage(number));
    button->setIconSize(QSize(16, 16));
    // Checkable only for the sunken look; the window decides which one shows it.
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    // A click toggles a checkable button by itself, so the owner must call showPressed afterwards
    // to make the look match the tool.
    connect(button, &QToolButton::clicked, this, [this, number] {
      if (onClick) onClick(number);
    });
    buttons_[std::size_t(number - 1)] = button;
  }
}

void IconToolBar::showPressed(int number) {
  // Sets every button, so at most one stays pressed; a number outside 1 to 4 releases them all.
  for (int i = 1; i <= kIconToolCount; ++i) button(i)->setChecked(i == number);
}

}  // namespace velmora
