#include "random_use/event_maker.h"

#include <algorithm>
#include <array>

#include <QAction>
#include <QLineEdit>

#include "mainwindow/canvas_view.h"
#include "mainwindow/tool_bar.h"

namespace velmora::random_use {
namespace {

using Kind = UseEvent::Kind;

constexpr std::array<const char*, 3> kScrollBars = {"HScroll1", "HScroll2", "VScroll1"};

// Sizes stay near the starting picture's, so that a zoom by six stays well within a second.
QString typedText(testing::Dice& dice) {
  static const std::array<const char*, 9> kOdd = {"", "0", "-5", "abc", "40000", "12.5", " 7 ", "1e3", "999"};
  if (dice.chance(0.3)) return QString::fromLatin1(dice.pick(kOdd));
  return QString::number(dice.chance(0.5) ? dice.between(1, 64) : dice.between(1, 1000));
}

// The largest canvas side the run zooms to: the starting picture zoomed by six. The program
// takes far larger pictures, in time that grows with them; the run checks every event against a
// second, so it keeps to sizes that fit in one.
constexpr float kLargestZoomedSide = 6000;

// The commands of the menu tree, without the zooms past the largest side.
QList<QAction*> commandsToChoose(ProgramUnderUse& program) {
  const CanvasSession& session = program.form().context().session;
  const float largest = std::max(session.baseScaleWidth, session.baseScaleHeight);
  QList<QAction*> commands = program.menuCommands(&program.form());
  commands.removeIf([&](const QAction* action) {
    const QString name = action->objectName();
    return name.startsWith(QLatin1String("mnux")) && name.mid(4).toInt() * largest > kLargestZoomedSide;
  });
  return commands;
}

QPoint pointIn(testing::Dice& dice, const QRect& rect) {
  return {dice.between(rect.left(), rect.right()), dice.between(rect.top(), rect.bottom())};
}

}  // namespace

UseEvent EventMaker::next(ProgramUnderUse& program) {
  UseEvent event;
  if (program.heldButton() != 0) {
    event = dragEvent(program);
  } else if (const QList<QWidget*> windows = program.otherWindows(); !windows.isEmpty() && dice_.chance(0.4)) {
    event = windowEvent(program, dice_.pick(windows));
  } else {
    event = mainWindowEvent(program);
  }
  event.answerSeed = dice_.next();
  return event;
}

int EventMaker::modifiers() {
  static const std::array<Qt::KeyboardModifiers, 5> kModifiers = {
      Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
      Qt::ShiftModifier | Qt::ControlModifier};
  return int(dice_.pick(kModifiers));
}

// A point on the part of the canvas the viewport shows, or up to `margin` pixels beyond it.
UseEvent EventMaker::canvasEvent(ProgramUnderUse& program, Kind kind, int margin) {
  const CanvasView* canvas = program.form().canvas();
  const QRect shown = QRect(-canvas->pos(), canvas->parentWidget()->size()).intersected(canvas->rect());
  UseEvent event;
  event.kind = kind;
  const QPoint point = pointIn(dice_, shown.isEmpty() ? QRect(0, 0, 1, 1) : shown.adjusted(-margin, -margin, margin, margin));
  event.x = point.x();
  event.y = point.y();
  event.modifiers = modifiers();
  return event;
}

// Several moves, then the release.
UseEvent EventMaker::dragEvent(ProgramUnderUse& program) {
  UseEvent event = canvasEvent(program, dice_.chance(0.2) ? Kind::CanvasRelease : Kind::CanvasMove, 40);
  event.button = program.heldButton();
  return event;
}

UseEvent EventMaker::mainWindowEvent(ProgramUnderUse& program) {
  const double choice = dice_.unit();
  UseEvent event;
  if (choice < 0.24) {
    event = canvasEvent(program, Kind::CanvasPress, 0);
    event.button = dice_.chance(0.65) ? Qt::LeftButton : Qt::RightButton;
  } else if (choice < 0.34) {
    event.kind = Kind::ToolButton;
    event.index = dice_.between(1, kToolButtonCount);
    event.button = dice_.chance(0.8) ? Qt::LeftButton : Qt::RightButton;
    event.x = dice_.between(0, kToolButtonWidth - 1);
    event.y = dice_.between(0, kToolButtonHeight - 1);
  } else if (choice < 0.52) {
    event.kind = Kind::MenuCommand;
    event.name = dice_.pick(commandsToChoose(program))->objectName();
  } else if (choice < 0.64) {
    QList<QKeySequence> shortcuts;
    for (QAction* action : commandsToChoose(program))
      if (!action->shortcut().isEmpty()) shortcuts << action->shortcut();
    event.kind = Kind::Shortcut;
    event.name = dice_.pick(shortcuts).toString();
  } else if (choice < 0.71) {
    event.kind = Kind::ScrollBarClick;
    event.name = QString::fromLatin1(dice_.pick(kScrollBars));
    const QWidget* bar = program.form().findChild<QWidget*>(event.name);
    const QPoint point = pointIn(dice_, bar->rect());
    event.x = point.x();
    event.y = point.y();
  } else if (choice < 0.75) {
    event = canvasEvent(program, Kind::CanvasWheel, 0);
    event.index = dice_.pick(std::array{-240, -120, 120, 240});
  } else if (choice < 0.78) {
    event.kind = Kind::ToolBarHover;
    event.x = dice_.between(0, kToolButtonWidth - 1);
    event.y = dice_.between(0, kToolButtonHeight * kToolButtonCount - 1);
  } else if (choice < 0.79) {
    event.kind = Kind::OtherProgramText;
    event.name = testing::randomText(dice_, 20);
  } else if (choice < 0.795) {
    event.kind = Kind::HideAndShow;
  } else {
    event = canvasEvent(program, Kind::CanvasMove, 0);
  }
  return event;
}

UseEvent EventMaker::windowEvent(ProgramUnderUse& program, QWidget* window) {
  UseEvent event;
  event.name = window->objectName();
  const QList<QWidget*> children = ProgramUnderUse::reachableChildren(window);
  QList<int> boxes;
  for (int i = 0; i < children.size(); ++i)
    if (qobject_cast<QLineEdit*>(children[i])) boxes << i;
  const QList<QAction*> commands = program.menuCommands(window);
  const double choice = dice_.unit();
  if (choice < 0.08 || children.isEmpty()) {
    event.kind = Kind::WindowClose;
  } else if (choice < 0.16) {
    event.kind = Kind::WindowKey;
    event.index = dice_.below(2);
  } else if (choice < 0.3 && !commands.isEmpty()) {
    event.kind = Kind::WindowAction;
    event.text = dice_.pick(commands)->objectName();
  } else if (choice < 0.45 && !boxes.isEmpty()) {
    event.kind = Kind::WindowTyping;
    event.index = dice_.pick(boxes);
    event.text = typedText(dice_);
  } else {
    event.kind = Kind::WindowClick;
    event.index = dice_.below(int(children.size()));
    const QWidget* child = children[event.index];
    event.text = QString::fromLatin1(child->metaObject()->className()) + QLatin1Char(' ') + child->objectName();
    event.button = dice_.chance(0.85) ? Qt::LeftButton : Qt::RightButton;
    const QPoint press = pointIn(dice_, child->rect());
    const QPoint release = dice_.chance(0.7) ? press : pointIn(dice_, child->rect());
    event.x = press.x();
    event.y = press.y();
    event.x2 = release.x();
    event.y2 = release.y();
  }
  return event;
}

}  // namespace velmora::random_use
