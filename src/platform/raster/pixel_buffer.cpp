#include "platform/raster/pixel_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/raster/buffer_pool.h"

namespace velmora {

std::shared_ptr<PixelBuffer> PixelBuffer::create(int width, int height) {
  const std::size_t bytes = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * sizeof(Pixel);
  const PooledBlock block = acquirePixelMemory(bytes);
  return std::shared_ptr<PixelBuffer>(
      new PixelBuffer(std::max(width, 0), std::max(height, 0), static_cast<Pixel*>(block.data), block.capacity));
}

std::shared_ptr<PixelBuffer> PixelBuffer::filled(int width, int height, Pixel value) {
  auto buffer = create(width, height);
  std::fill_n(buffer->data(), buffer->pixelCount(), value);
  return buffer;
}

std::shared_ptr<PixelBuffer> PixelBuffer::clone() const {
  auto copy = create(width_, height_);
  std::memcpy(copy->data(), data_, pixelCount() * sizeof(Pixel));
  return copy;
}

PixelBuffer::PixelBuffer(int width, int height, Pixel* data, std::size_t capacityBytes)
    : width_(width), height_(height), data_(data), capacityBytes_(capacityBytes) {}

PixelBuffer::~PixelBuffer() { releasePixelMemory({data_, capacityBytes_}); }

}  // namespace velmora
