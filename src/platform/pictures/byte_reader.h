#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora {

// Little-endian reads from a file held in memory. Every read is checked against the end:
// whatever lies past it reads as zero, so a decoder that asks `has` first for the fields it
// needs can never touch memory that is not part of the file.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  bool has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  // The bytes from `offset` on, at most `count` of them (fewer when the file ends first).
  std::span<const std::uint8_t> tail(std::uint64_t offset, std::uint64_t count = UINT64_MAX) const {
    if (offset >= bytes_.size()) return {};
    const std::uint64_t left = bytes_.size() - offset;
    return bytes_.subspan(std::size_t(offset), std::size_t(count < left ? count : left));
  }

  std::uint8_t u8(std::uint64_t offset) const { return has(offset, 1) ? bytes_[offset] : 0; }
  std::uint16_t u16(std::uint64_t offset) const {
    return std::uint16_t(u8(offset) | u8(offset + 1) << 8);
  }
  std::uint32_t u32(std::uint64_t offset) const {
    return std::uint32_t(u16(offset)) | std::uint32_t(u16(offset + 2)) << 16;
  }
  std::int32_t i32(std::uint64_t offset) const { return std::int32_t(u32(offset)); }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace velmora
