#pragma once

#include <memory>

#include <QStringList>

#include "app/qt_services.h"
#include "mainwindow/form1.h"
#include "model/editor_state.h"

namespace velmora {

// The application object: owns the editor state, the Qt services and the main window, and
// starts the window as a run of the program does.
class VelmoraApp {
 public:
  // arguments are the command line without the program's name; together they name the picture
  // to open. A first argument "--desktop-settings" (the installed menu entry's) is taken out and
  // keeps the settings in the user's configuration folder instead of the current one.
  explicit VelmoraApp(const QStringList& arguments);

  Form1& mainWindow() { return *form1_; }

 private:
  EditorState state_;
  QtServices services_;
  std::unique_ptr<Form1> form1_;
};

}  // namespace velmora
