#pragma once

#include <cstdint>

#include "platform/services/random_source.h"

namespace velmora {

// A xorshift64* generator with a fixed seed. Written out here rather than taken from the
// standard library, whose distributions may differ between library versions: the spray must
// scatter the same dots on every build.
class SeededRandom final : public RandomSource {
 public:
  double next() override;

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15u;
};

}  // namespace velmora
