#pragma once

#include "platform/services/message_box.h"

class QWidget;

namespace velmora {

class QtMessageBox final : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent) : parent_(parent) {}

  MessageAnswer ask(const QString& text, MessageButtons buttons) override;
  void warn(const QString& text) override;

  // The window the boxes are shown over; it may be made after the service.
  void setParentWidget(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* parent_;
};

}  // namespace velmora
