#pragma once

namespace velmora {

// Uniform numbers in [0, 1); the same sequence on every run.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;
};

}  // namespace velmora
