#include "mainwindow/tool_bar.h"

#include <QToolButton>

#include "mainwindow/tool_bar_images.h"

namespace velmora {

ToolBar::ToolBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Toolbar1"));
  setFixedSize(kToolButtonWidth, kToolButtonHeight * kToolButtonCount);
  for (int index = 1; index <= kToolButtonCount; ++index) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("Toolbar1_%1").arg(index));
    button->setGeometry(0, kToolButtonHeight * (index - 1), kToolButtonWidth, kToolButtonHeight);
    button->setIcon(toolBarImage(index));
    button->setIconSize(QSize(kToolImageSize, kToolImageSize));
    // Checkable only for the sunken look; the handlers decide which one shows it.
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, index] {
      if (onClick) onClick(index);
    });
    buttons_[index - 1] = button;
  }
}

void ToolBar::showPressed(const std::array<bool, kToolButtonCount>& down) {
  for (int i = 0; i < kToolButtonCount; ++i) buttons_[i]->setChecked(down[i]);
}

}  // namespace velmora
