#include "mainwindow/tool_bar.h"

#include <cmath>

#include <QMouseEvent>
#include <QToolButton>

#include "platform/raster/sketch.h"

namespace velmora {
namespace {

constexpr int kToolImageSize = 16;

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Toolbar1"));
  setFixedSize(kToolButtonWidth, kToolButtonHeight * kToolButtonCount);
  for (int index = 1; index <= kToolButtonCount; ++index) {
    const ToolButton& row = toolButtons()[std::size_t(index - 1)];
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("Toolbar1_%1").arg(index));
    button->setGeometry(0, kToolButtonHeight * (index - 1), kToolButtonWidth, kToolButtonHeight);
    button->setIcon(sketchIcon(kToolImageSize, row.image));
    button->setIconSize(QSize(kToolImageSize, kToolImageSize));
    // Checkable only for the sunken look; the handlers decide which one shows it.
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMouseTracking(true);
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, index] {
      if (onClick) onClick(index);
    });
    buttons_.push_back(button);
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

void ToolBar::showPressed(const std::bitset<kMostToolButtons>& down) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(down[i]);
}

}  // namespace velmora
