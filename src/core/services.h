#pragma once

#include "platform/clipboard.h"
#include "platform/common_dialog.h"
#include "platform/input_box.h"
#include "platform/message_box.h"
#include "platform/pointers.h"
#include "platform/printer.h"
#include "platform/random_source.h"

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
