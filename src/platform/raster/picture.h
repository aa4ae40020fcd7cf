#pragma once

#include <memory>

#include "platform/raster/pixel_buffer.h"

namespace velmora {

// A picture as the editor holds it: empty, a bitmap, or an icon. Pixels are shared and never
// written through a Picture, so copying one costs nothing; a surface that hands out its image
// copies its pixels only when it is next written (see DrawingSurface).
// Bitmap pixels are opaque; icon pixels with alpha 0 are transparent.
class Picture {
 public:
  enum class Kind { Empty, Bitmap, Icon };

  Picture() = default;
  static Picture bitmap(std::shared_ptr<const PixelBuffer> pixels);
  static Picture icon(std::shared_ptr<const PixelBuffer> pixels);

  Kind kind() const { return kind_; }
  bool isEmpty() const { return kind_ == Kind::Empty; }
  bool isIcon() const { return kind_ == Kind::Icon; }
  int width() const { return pixels_ ? pixels_->width() : 0; }
  int height() const { return pixels_ ? pixels_->height() : 0; }
  const PixelBuffer* pixels() const { return pixels_.get(); }
  const std::shared_ptr<const PixelBuffer>& sharedPixels() const { return pixels_; }

 private:
  Picture(Kind kind, std::shared_ptr<const PixelBuffer> pixels);

  Kind kind_ = Kind::Empty;
  std::shared_ptr<const PixelBuffer> pixels_;
};

}  // namespace velmora
