#pragma once

#include "platform/services/input_box.h"

class QWidget;

namespace velmora {

class QtInputBox final : public InputBox {
 public:
  explicit QtInputBox(QWidget* parent) : parent_(parent) {}

  QString ask(const QString& prompt) override;

  // The window the boxes are shown over; it may be made after the service.
  void setParentWidget(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* parent_;
};

}  // namespace velmora
