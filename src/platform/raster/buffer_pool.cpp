#include "platform/raster/buffer_pool.h"

#include <sys/mman.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <new>

namespace velmora {
namespace {

// Below this a buffer is cheap enough for malloc; above it, memory is mapped and kept for reuse:
// the bands a write copies come from here warm, where malloc would map and fault them in afresh.
constexpr std::size_t kPooledMinimum = std::size_t{64} << 10;
constexpr std::size_t kPage = std::size_t{4} << 10;
// Blocks of a huge page or more are mapped in huge-page aligned sizes and asked to be backed by
// huge pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// A kept block serves a request up to this many times smaller than itself.
constexpr std::size_t kMaxWasteFactor = 2;

class Pool {
 public:
  PooledBlock acquire(std::size_t bytes) {
    {
      std::lock_guard lock(mutex_);
      auto it = free_.lower_bound(bytes);
      if (it != free_.end() && it->first <= bytes * kMaxWasteFactor) {
        PooledBlock block{it->second, it->first};
        retained_ -= it->first;
        free_.erase(it);
        return block;
      }
    }
    const std::size_t unit = bytes >= kHugePage ? kHugePage : kPage;
    const std::size_t capacity = (bytes + unit - 1) / unit * unit;
    void* data = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) throw std::bad_alloc();
    if (unit == kHugePage) madvise(data, capacity, MADV_HUGEPAGE);
    return {data, capacity};
  }

  std::size_t retained() {
    std::lock_guard lock(mutex_);
    return retained_;
  }

  void release(PooledBlock block) {
    // A block over the whole allowance would only push out the others before going itself.
    if (block.capacity > kPixelPoolRetainLimit) {
      munmap(block.data, block.capacity);
      return;
    }
    std::lock_guard lock(mutex_);
    free_.emplace(block.capacity, block.data);
    retained_ += block.capacity;
    while (retained_ > kPixelPoolRetainLimit && !free_.empty()) {
      // Drop the smallest first: large blocks are the expensive ones to fault in again.
      auto it = free_.begin();
      retained_ -= it->first;
      munmap(it->second, it->first);
      free_.erase(it);
    }
  }

 private:
  std::mutex mutex_;
  std::multimap<std::size_t, void*> free_;
  std::size_t retained_ = 0;
};

Pool& pool() {
  static Pool* instance = new Pool;  // never destroyed: buffers may be released at exit
  return *instance;
}

}  // namespace

PooledBlock acquirePixelMemory(std::size_t bytes) {
  if (bytes < kPooledMinimum) {
    void* data = std::malloc(bytes == 0 ? 1 : bytes);
    if (!data) throw std::bad_alloc();
    return {data, bytes};
  }
  return pool().acquire(bytes);
}

std::size_t retainedPixelMemory() { return pool().retained(); }

void releasePixelMemory(PooledBlock block) {
  if (!block.data) return;
  if (block.capacity < kPooledMinimum) {
    std::free(block.data);
    return;
  }
  pool().release(block);
}

}  // namespace velmora
