#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/services/message_box.h"

namespace velmora {

class QtMessageBox final : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent) : parent_(parent) {}

  MessageAnswer ask(const QString& text, MessageButtons buttons) override;
  void warn(const QString& text) override;

  // The window the boxes are shown over; it may be made after the service, and go before it.
  void setParentWidget(QWidget* parent) { parent_ = parent; }

 private:
  QPointer<QWidget> parent_;
};

}  // namespace velmora
