#include "platform/services/seeded_random.h"

namespace velmora {

double SeededRandom::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t bits = state_ * 0x2545F4914F6CDD1Du;
  // The top 53 bits fill a double's mantissa exactly, so the result stays below 1.
  return double(bits >> 11) * 0x1.0p-53;
}

}  // namespace velmora
