#include <QScreen>

#include "iconedit/icon_editor_window.h"
#include "mainwindow/form1.h"

namespace velmora {
namespace {

// At the top right of the screen, away from the main window's tool bar and the top left of its
// canvas. Its frame is known only once it is shown.
void placeAtTheRightEdge(QWidget* window, const QRect& screenArea) {
  const QRect frame = window->frameGeometry();
  window->move(screenArea.right() + 1 - frame.width(), screenArea.top());
}

}  // namespace

void Form1::showIconEditor() {
  if (!iconEditor_) {
    // Each opening starts blank: the window is deleted when it closes.
    iconEditor_ = new IconEditorWindow(
        state_, iconEditorServices_.value_or(IconEditorServices{services_.dialog, services_.messageBox}), this);
    iconEditor_->adjustSize();
    const QRect screenArea = screen()->availableGeometry();
    placeAtTheRightEdge(iconEditor_, screenArea);
    iconEditor_->show();
    placeAtTheRightEdge(iconEditor_, screenArea);
  }
  iconEditor_->show();
  iconEditor_->raise();
  iconEditor_->activateWindow();
}

}  // namespace velmora
