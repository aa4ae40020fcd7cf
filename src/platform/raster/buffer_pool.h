#pragma once

#include <cstddef>

namespace velmora {

// Process-wide store of large pixel memory. Released blocks are kept and handed out again,
// because first touches of fresh pages are what makes whole-picture work slow here.
struct PooledBlock {
  void* data = nullptr;
  std::size_t capacity = 0;
};

PooledBlock acquirePixelMemory(std::size_t bytes);
void releasePixelMemory(PooledBlock block);

}  // namespace velmora
