#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

namespace velmora::bench {

// Copies `bytes` between two warm buffers once per iteration: the yardstick every benchmark
// of the same program is divided by.
void runMemcpyBaseline(benchmark::State& state, std::size_t bytes);

}  // namespace velmora::bench
