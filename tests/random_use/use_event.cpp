/*
 * Turns an event into readable text, which the test gives to the hang watch before playing it and
 * prints in the list of a fault report. describe() picks the wording by kind and puts it together
 * from small helpers for buttons, modifier keys and positions.
 */
#include "random_use/use_event.h"

#include <Qt>

namespace velmora::random_use {
namespace {

std::string buttonName(int button) {
  std::string name;
  if (button & Qt::LeftButton) name += "left+";
  if (button & Qt::RightButton) name += "right+";
  if (button & Qt::MiddleButton) name += "middle+";
  // Every name ends in a plus sign and the last one is cut off: left and right together build
  // left+right+ and come out as left+right.
  return name.empty() ? "no button" : name.substr(0, name.size() - 1);
}

std::string withKeys(int modifiers) {
  std::string keys;
  if (modifiers & Qt::ShiftModifier) keys += " with Shift";
  // The second key joins the first, so both give with Shift+Ctrl and Ctrl alone gives with Ctrl.
  // Other modifiers are not named.
  if (modifiers & Qt::ControlModifier) keys += (keys.empty() ? " with Ctrl" : "+Ctrl");
  return keys;
}

std::string at(int x, int y) { return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

}  // namespace

std::string describe(const UseEvent& e) {
  using Kind = UseEvent::Kind;
  // The fields change meaning with the kind: index is a tool button, a wheel angle, a child or box
  // of a window, or the choice between Return and Escape, and name holds a command, keys, a
  // clipboard text or a window.
  switch (e.kind) {
    case Kind::ToolButton:
      return buttonName(e.button) + " click on tool button " + std::to_string(e.index);
    case Kind::CanvasPress:
      return "canvas: press " + buttonName(e.button) + withKeys(e.modifiers) + at(e.x, e.y);
    case Kind::CanvasMove:
      return "canvas: move with " + buttonName(e.button) + withKeys(e.modifiers) + at(e.x, e.y);
    case Kind::CanvasRelease:
      return "canvas: release " + buttonName(e.button) + withKeys(e.modifiers) + at(e.x, e.y);
    case Kind::CanvasWheel:
      return "canvas: wheel " + std::to_string(e.index) + withKeys(e.modifiers) + at(e.x, e.y);
    case Kind::ToolBarHover:
      return "tool bar: move" + at(e.x, e.y);
    case Kind::MenuCommand:
      return "menu " + e.name.toStdString();
    case Kind::Shortcut:
      return "keys " + e.name.toStdString();
    case Kind::ScrollBarClick:
      return "scroll bar " + e.name.toStdString() + ": click" + at(e.x, e.y);
    case Kind::OtherProgramText:
      return "another program puts " + quoted(e.name) + " on the clipboard";
    case Kind::HideAndShow:
      return "main window hidden and shown again";
    case Kind::WindowClick:
      return e.name.toStdString() + ": " + buttonName(e.button) + " press on child " + std::to_string(e.index) +
             " (" + e.text.toStdString() + ")" + at(e.x, e.y) + ", release" + at(e.x2, e.y2);
    case Kind::WindowTyping:
      return e.name.toStdString() + ": type " + quoted(e.text) + " into box " + std::to_string(e.index);
    case Kind::WindowAction:
      return e.name.toStdString() + ": menu " + e.text.toStdString();
    case Kind::WindowKey:
      return e.name.toStdString() + (e.index == 0 ? ": Return" : ": Escape");
    case Kind::WindowClose:
      return e.name.toStdString() + ": closed from the title bar";
  }
  return "?";
}

}  // namespace velmora::random_use
