#pragma once

#include "platform/services/common_dialog.h"
#include "platform/services/message_box.h"

namespace velmora {

// What the icon editor asks the user through: its own dialog object, and message boxes.
struct IconEditorServices {
  CommonDialog& dialog;
  MessageBox& messageBox;
};

}  // namespace velmora
