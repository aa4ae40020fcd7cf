/*
 * Declares a message box service that asks or warns, with its parent widget fixed at construction.
 */
#pragma once

#include "platform/message_box.h"

class QWidget;

namespace velmora {

class QtMessageBox final : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent) : parent_(parent) {}

  MessageAnswer ask(const QString& text, MessageButtons buttons) override;
  void warn(const QString& text) override;

 private:
  // A plain pointer that doesn't notice the widget's destruction.
  QWidget* parent_;
};

}  // namespace velmora
