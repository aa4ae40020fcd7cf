#pragma once

#include "iconedit/icon_editor_services.h"
#include "model/services.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_common_dialog.h"
#include "platform/qt/qt_input_box.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_pointers.h"
#include "platform/qt/qt_printer.h"
#include "platform/services/seeded_random.h"

class QWidget;

namespace velmora {

// The Qt implementation of every service, as the program runs with them.
struct QtServices {
  QtPrinter printer;
  QtCommonDialog dialog{nullptr, printer};
  QtMessageBox messageBox{nullptr};
  QtInputBox inputBox{nullptr};
  QtClipboard clipboard;
  QtPointers pointers;
  SeededRandom random;
  // The icon editor's own dialog object and message boxes, shown over its window.
  QtCommonDialog iconEditorDialog{nullptr, printer};
  QtMessageBox iconEditorMessageBox{nullptr};

  Services services() { return {dialog, messageBox, inputBox, clipboard, printer, pointers, random}; }
  IconEditorServices iconEditorServices() {
    return {iconEditorDialog, iconEditorMessageBox, [this](QWidget* iconEditor) {
              iconEditorDialog.setParentWidget(iconEditor);
              iconEditorMessageBox.setParentWidget(iconEditor);
            }};
  }

  // The window is made after the services: show the dialogs over it and the pointers on its
  // canvas.
  void attach(QWidget* window, QWidget* canvas) {
    dialog.setParentWidget(window);
    messageBox.setParentWidget(window);
    inputBox.setParentWidget(window);
    pointers.setCanvas(canvas);
  }
};

}  // namespace velmora
