#include "iconedit/icon_editor_window.h"
#include "mainwindow/form1.h"

namespace velmora {

void Form1::showIconEditor() {
  if (!iconEditor_) {
    // Each opening starts blank: the window is deleted when it closes.
    iconEditor_ = new IconEditorWindow(
        state_, iconEditorServices_.value_or(IconEditorServices{services_.dialog, services_.messageBox}), this);
  }
  iconEditor_->show();
  iconEditor_->raise();
  iconEditor_->activateWindow();
}

}  // namespace velmora
