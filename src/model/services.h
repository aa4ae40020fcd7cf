#pragma once

#include "platform/services/clipboard.h"
#include "platform/services/common_dialog.h"
#include "platform/services/input_box.h"
#include "platform/services/message_box.h"
#include "platform/services/pointers.h"
#include "platform/services/printer.h"
#include "platform/services/random_source.h"

namespace velmora {

// The platform services a window's handlers reach the user through. Qt implements them for
// the program; tests hand in scripted doubles.
struct Services {
  CommonDialog& dialog;  // the window's own dialog object
  MessageBox& messageBox;
  InputBox& inputBox;
  Clipboard& clipboard;
  Printer& printer;
  Pointers& pointers;
  RandomSource& random;
};

}  // namespace velmora
