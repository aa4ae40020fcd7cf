#pragma once

#include <memory>

#include <QStringList>

#include "core/editor_state.h"
#include "core/form1.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_common_dialog.h"
#include "platform/qt_input_box.h"
#include "platform/qt_message_box.h"
#include "platform/qt_pointers.h"
#include "platform/qt_printer.h"
#include "platform/seeded_random.h"

namespace velmora {

// The application object: owns the editor state, the Qt services and the main window, and
// starts the window as a run of the program does.
class VelmoraApp {
 public:
  // arguments are the command line without the program's name; together they name the picture
  // to open.
  explicit VelmoraApp(const QStringList& arguments);

  Form1& mainWindow() { return *form1_; }

 private:
  EditorState state_;
  QtPrinter printer_;
  QtCommonDialog dialog_;
  QtMessageBox messageBox_;
  QtInputBox inputBox_;
  QtClipboard clipboard_;
  QtPointers pointers_;
  SeededRandom random_;
  std::unique_ptr<Form1> form1_;
};

}  // namespace velmora
