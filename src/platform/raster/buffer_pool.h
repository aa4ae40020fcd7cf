#pragma once

#include <cstddef>

namespace velmora {

// Process-wide store of large pixel memory. Released blocks are kept and handed out again,
// because first touches of fresh pages are what makes whole-picture work slow here. Only a
// working set of everyday pictures is kept (a few buffers of a 6000 x 4500 picture, so that
// resizing and zooming pictures of that size reuse warm memory): memory a huge picture held
// goes back to the system once it is released, so an editor left open does not sit on
// gigabytes.
constexpr std::size_t kPixelPoolRetainLimit = std::size_t{256} << 20;

struct PooledBlock {
  void* data = nullptr;
  std::size_t capacity = 0;
};

PooledBlock acquirePixelMemory(std::size_t bytes);
void releasePixelMemory(PooledBlock block);
// Bytes held for reuse after their blocks were released.
std::size_t retainedPixelMemory();

}  // namespace velmora
