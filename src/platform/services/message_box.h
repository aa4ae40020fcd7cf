#pragma once

#include <QString>

namespace velmora {

enum class MessageAnswer { Yes = 6, No = 7, Cancel = 2 };
enum class MessageButtons { YesNoCancel, YesNo };

// Message boxes titled "Velmora".
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // A question: with Yes, No and Cancel it shows a question icon, with Yes and No none.
  virtual MessageAnswer ask(const QString& text, MessageButtons buttons) = 0;
  // A failure the user has to know about (a file that could not be opened or saved).
  virtual void warn(const QString& text) = 0;
};

}  // namespace velmora
