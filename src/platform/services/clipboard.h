#pragma once

#include <functional>

#include <QString>

#include "platform/pictures/picture_file.h"

namespace velmora {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void clear() = 0;
  virtual void setPicture(const Picture& picture) = 0;  // put on as a bitmap
  virtual bool hasText() const = 0;
  virtual bool hasBitmap() const = 0;  // any image on the clipboard counts
  // Always a bitmap. A picture another program put there is read by the picture loader, with its
  // size limit and its reasons: a refusal has an empty picture and the reason.
  virtual PictureLoad picture() const = 0;
  virtual QString text() const = 0;
  // Runs `changed` whenever the contents change, by this program or another; an empty function
  // stops that.
  virtual void setChangeHandler(std::function<void()> changed) = 0;
};

}  // namespace velmora
