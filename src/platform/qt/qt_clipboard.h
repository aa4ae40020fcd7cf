/*
 * Implements the clipboard service on Qt's application-wide clipboard, keeping no contents of its
 * own.
 */
#pragma once

#include <QMetaObject>

#include "platform/services/clipboard.h"

namespace velmora {

// The desktop's clipboard, shared with other programs.
class QtClipboard final : public Clipboard {
 public:
  void clear() override;
  void setPicture(const Picture& picture) override;
  bool hasText() const override;
  bool hasBitmap() const override;
  PictureLoad picture() const override;
  QString text() const override;
  void setChangeHandler(std::function<void()> changed) override;

 private:
  // The current handler's connection. setChangeHandler drops it before making another, so handlers
  // replace each other and an empty one ends the watching.
  QMetaObject::Connection watching_;
};

}  // namespace velmora
