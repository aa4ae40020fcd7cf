/*
 * Finds the orientation by walking the entries of the first TIFF directory, in the byte order that
 * its II or MM mark sets.
 */
#include "platform/pictures/exif_orientation.h"

#include <cstring>

namespace velmora {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;

}  // namespace

int exifOrientation(std::span<const std::uint8_t> app1) {
  // 14 is the 6-byte signature plus the 8-byte TIFF header, so the reads up to u32(4) need no
  // check of their own.
  if (app1.size() < 14 || std::memcmp(app1.data(), "Exif\0\0", 6) != 0) return 1;
  const std::span<const std::uint8_t> tiff = app1.subspan(6);
  const bool little = tiff[0] == 'I' && tiff[1] == 'I';
  if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 1;
  // Subtracting from the size, rather than adding to `at`, keeps the test from overflowing.
  const auto has = [&](std::uint64_t at, std::uint64_t count) { return at <= tiff.size() && count <= tiff.size() - at; };
  const auto u16 = [&](std::uint64_t at) {
    return std::uint16_t(little ? tiff[at] | tiff[at + 1] << 8 : tiff[at] << 8 | tiff[at + 1]);
  };
  const auto u32 = [&](std::uint64_t at) {
    return little ? std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16 : std::uint32_t(u16(at)) << 16 | u16(at + 2);
  };
  if (u16(2) != 42) return 1;
  const std::uint64_t directory = u32(4);
  if (!has(directory, 2)) return 1;
  const int entries = u16(directory);
  for (int i = 0; i < entries; ++i) {
    const std::uint64_t entry = directory + 2 + std::uint64_t(i) * 12;
    if (!has(entry, 12)) return 1;
    if (u16(entry) != kOrientationTag) continue;
    // A 16-bit value sits in the first two bytes of the 4-byte value field in either byte order.
    const int orientation = u16(entry + 2) == kShortType ? u16(entry + 8) : 1;
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
  }
  return 1;
}

}  // namespace velmora
