/*
 * Declares an input box service whose parent widget is fixed at construction.
 */
#pragma once

#include "platform/input_box.h"

class QWidget;

namespace velmora {

class QtInputBox final : public InputBox {
 public:
  explicit QtInputBox(QWidget* parent) : parent_(parent) {}

  QString ask(const QString& prompt) override;

 private:
  // Not owned, and not cleared if the widget is destroyed.
  QWidget* parent_;
};

}  // namespace velmora
