#pragma once

#include <functional>
#include <utility>

#include "platform/services/common_dialog.h"
#include "platform/services/message_box.h"

class QWidget;

namespace velmora {

// What the icon editor asks the user through: its own dialog object, and message boxes. They
// belong to the icon editor's window, shown over it and not over the main window: showOver is
// told the window once it is made (none: the services need no window).
struct IconEditorServices {
  IconEditorServices(CommonDialog& dialog, MessageBox& messageBox, std::function<void(QWidget*)> showOver = {})
      : dialog(dialog), messageBox(messageBox), showOver(std::move(showOver)) {}

  CommonDialog& dialog;
  MessageBox& messageBox;
  std::function<void(QWidget*)> showOver;
};

}  // namespace velmora
