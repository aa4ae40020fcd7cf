#pragma once

#include <QString>

namespace velmora {

// A one-line text prompt titled "Velmora".
class InputBox {
 public:
  virtual ~InputBox() = default;
  // The text typed, or an empty text on Cancel.
  virtual QString ask(const QString& prompt) = 0;
};

}  // namespace velmora
