#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/raster/pixel_format.h"

namespace velmora {

// A width x height block of pixels, rows stored one after the other without padding.
// Memory comes from a process-wide pool of released buffers: on these machines the first write
// to a fresh page costs about 45 times a copy of it, so a whole-picture buffer is reused
// whenever one of a fitting size was released before.
class PixelBuffer {
 public:
  // Contents are unspecified; callers fill every pixel they hand out.
  static std::shared_ptr<PixelBuffer> create(int width, int height);
  static std::shared_ptr<PixelBuffer> filled(int width, int height, Pixel value);
  std::shared_ptr<PixelBuffer> clone() const;

  ~PixelBuffer();
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t pixelCount() const { return std::size_t(width_) * std::size_t(height_); }
  Pixel* data() { return data_; }
  const Pixel* data() const { return data_; }
  Pixel* row(int y) { return data_ + std::size_t(y) * std::size_t(width_); }
  const Pixel* row(int y) const { return data_ + std::size_t(y) * std::size_t(width_); }

 private:
  PixelBuffer(int width, int height, Pixel* data, std::size_t capacityBytes);

  int width_;
  int height_;
  Pixel* data_;
  std::size_t capacityBytes_;
};

}  // namespace velmora
