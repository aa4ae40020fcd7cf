// Form1's drawing controls: the tool bar and the canvas's mouse events.
#include "commands/canvas_wheel.h"
#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "mainwindow/tool_bar_mouse.h"
#include "tools/canvas_input.h"

namespace velmora {

// Needs buildControls() to have run, since it uses the central widget and canvas_ made there.
void Form1::buildDrawingControls() {
  toolBar_ = new ToolBar(centralWidget());
  toolBar_->move(0, 0);
  toolBar_->onClick = [this](int button) { handle([&] { toolBarClick(context_, button); }); };
  toolBar_->onMove = [this](double y) { handle([&] { controls_.help = toolBarHelpText(y); }); };
  // Not wrapped in handle(): the menu item's own handler is run through it, by the function given
  // to menus_.build. Where toolOptionsItemAt returns null, the press does nothing.
  toolBar_->onRightPress = [this](double y) {
    if (const char* item = toolOptionsItemAt(y)) runMenuItem(item);
  };

  // The position arrives in the canvas widget's own coordinates, so moving the canvas to scroll it
  // needs no correction here.
  canvas_->onPress = [this](const CanvasMouse& mouse) { handle([&] { canvasPress(context_, mouse); }); };
  canvas_->onMove = [this](const CanvasMouse& mouse) { handle([&] { canvasMove(context_, mouse); }); };
  canvas_->onRelease = [this](const CanvasMouse& mouse) { handle([&] { canvasRelease(context_, mouse); }); };
  canvas_->onWheel = [this](int angleDelta, bool horizontal) {
    handle([&] { canvasWheel(context_, angleDelta, horizontal); });
  };
  canvas_->setCursor(Qt::CrossCursor);
}

}  // namespace velmora
