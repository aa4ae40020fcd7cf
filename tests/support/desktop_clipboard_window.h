#pragma once

#include <QTemporaryDir>

#include "mainwindow/form1.h"
#include "platform/qt/qt_clipboard.h"
#include "support/scripted_services.h"

namespace velmora::testing {

// The main window on the desktop's own clipboard, every other service scripted, its settings
// files in a folder of its own.
struct DesktopClipboardWindow {
  void startUp() {
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
  }

  QTemporaryDir dir;
  ScriptedServices scripted;
  QtClipboard desktopClipboard;
  Services services{scripted.dialog,  scripted.messageBox, scripted.inputBox, desktopClipboard,
                    scripted.printer, scripted.pointers,   scripted.random};
  EditorState state;
  Form1 form{state, services};
};

}  // namespace velmora::testing
