#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/raster/buffer_pool.h"

namespace velmora {
namespace {

// After a session with large pictures the pool keeps a bounded working set, not whatever the
// largest moment needed; what it keeps still serves the next picture of the same size.
TEST(BufferPool, KeepsABoundedAmountAfterReleaseAndReusesIt) {
  const std::size_t before = retainedPixelMemory();
  std::vector<PooledBlock> blocks;
  for (const std::size_t bytes : {std::size_t{8} << 20, std::size_t{8} << 20, std::size_t{40} << 20,
                                  std::size_t{200} << 20, std::size_t{600} << 20}) {
    blocks.push_back(acquirePixelMemory(bytes));
    std::memset(blocks.back().data, 1, bytes);
  }
  for (const PooledBlock& block : blocks) releasePixelMemory(block);
  EXPECT_LE(retainedPixelMemory(), kPixelPoolRetainLimit);
  EXPECT_GT(retainedPixelMemory(), before) << "nothing kept for reuse";

  const PooledBlock again = acquirePixelMemory(std::size_t{8} << 20);
  EXPECT_TRUE(again.data == blocks[0].data || again.data == blocks[1].data);
  releasePixelMemory(again);
}

}  // namespace
}  // namespace velmora
