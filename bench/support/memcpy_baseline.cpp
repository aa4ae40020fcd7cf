/*
 * Times memcpy between two buffers whose pages are written before the loop, and reports the bytes
 * copied.
 */
#include "support/memcpy_baseline.h"

#include <cstring>
#include <vector>

namespace velmora::bench {

void runMemcpyBaseline(benchmark::State& state, std::size_t bytes) {
  std::vector<char> from(bytes, 1);
  std::vector<char> to(bytes, 2);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    // Keeps the compiler from dropping copies that nothing reads.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

}  // namespace velmora::bench
