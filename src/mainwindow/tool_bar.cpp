#include "mainwindow/tool_bar.h"

#include <cmath>

#include <QMouseEvent>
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
    button->setMouseTracking(true);
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, index] {
      if (onClick) onClick(index);
    });
    buttons_[index - 1] = button;
  }
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event) {
  const bool move = event->type() == QEvent::MouseMove;
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (move || press) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const double pixels = static_cast<QWidget*>(watched)->mapToParent(mouse->position()).y();
    // The table's ends are whole twips; snapping to 1/64 twip keeps the rounding error of the
    // product from moving a position at an end across it.
    const double y = std::round(pixels * kTwipsPerPixel * 64) / 64;
    if (move && onMove) onMove(y);
    if (press && mouse->button() == Qt::RightButton && onRightPress) onRightPress(y);
  }
  return QWidget::eventFilter(watched, event);
}

void ToolBar::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ToolBar::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void ToolBar::showPressed(const std::array<bool, kToolButtonCount>& down) {
  for (int i = 0; i < kToolButtonCount; ++i) buttons_[i]->setChecked(down[i]);
}

}  // namespace velmora
