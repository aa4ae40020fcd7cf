#pragma once

#include <cstdint>

namespace velmora {

// Little-endian stores for the headers our encoders write.
inline std::uint8_t* putU16(std::uint8_t* at, std::uint32_t value) {
  at[0] = std::uint8_t(value);
  at[1] = std::uint8_t(value >> 8);
  return at + 2;
}

inline std::uint8_t* putU32(std::uint8_t* at, std::uint32_t value) {
  return putU16(putU16(at, value), value >> 16);
}

}  // namespace velmora
