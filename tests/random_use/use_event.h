#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

namespace velmora::random_use {

// One thing the user does, kept as data so that a run can be played again, shortened and
// printed. Positions are in the target widget's own pixels.
struct UseEvent {
  enum class Kind {
    ToolButton,     // a press and release on button `index` of Toolbar1
    CanvasPress,
    CanvasMove,     // with the buttons held, or none
    CanvasRelease,
    CanvasWheel,    // `index` is the angle in eighths of a degree
    ToolBarHover,   // a move over Toolbar1 with no button
    MenuCommand,    // `name` chosen from its menu
    Shortcut,       // `name` is the key sequence, typed to the main window
    ScrollBarClick, // a click on scroll bar `name`
    OtherProgramText,  // another program puts `name` on the clipboard
    HideAndShow,    // the main window hidden and shown again
    WindowClick,    // press at (x, y), release at (x2, y2) on child `index` of window `name`
    WindowTyping,   // `text` typed over the contents of line edit `index` of window `name`
    WindowAction,   // `text` chosen from window `name`'s menu
    WindowKey,      // Return or Escape (`index` 0 or 1) in window `name`
    WindowClose,    // window `name` closed from its title bar
  };

  Kind kind = Kind::CanvasMove;
  int button = 0;     // Qt::MouseButton
  int modifiers = 0;  // Qt::KeyboardModifiers
  int x = 0;
  int y = 0;
  int x2 = 0;
  int y2 = 0;
  int index = 0;
  QString name;
  QString text;
  std::uint64_t answerSeed = 0;  // reseeds the services' dice before the event
};

using UseEvents = std::vector<UseEvent>;

// The event as a line a person can read and follow by hand.
std::string describe(const UseEvent& event);

}  // namespace velmora::random_use
