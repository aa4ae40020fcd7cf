/*
 * Checks PNG chunk framing without decoding anything: it steps from one chunk head to the next by
 * the declared length, until IEND, a chunk that overruns the size, or the end of the bytes at
 * hand.
 */
#include "platform/pictures/png_chunks.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr std::uint64_t kSignatureSize = 8;
// Length and type before each chunk's data, CRC after it.
constexpr std::uint64_t kChunkHead = 8;
constexpr std::uint64_t kChunkFraming = 12;

}  // namespace

std::uint32_t pngU32(std::span<const std::uint8_t> bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

bool isPngChunkType(std::span<const std::uint8_t> type, const char (&name)[5]) {
  return std::equal(type.begin(), type.end(), name, name + 4,
                    [](std::uint8_t b, char c) { return b == std::uint8_t(c); });
}

bool pngChunksWithinData(std::span<const std::uint8_t> png) { return pngChunksWithinSize(png, png.size()); }

bool pngChunksWithinSize(std::span<const std::uint8_t> start, std::uint64_t size) {
  std::uint64_t at = kSignatureSize;
  while (at + kChunkHead <= start.size()) {
    const std::uint64_t length = pngU32(start.subspan(at));
    // Provided start is no longer than size, the subtraction cannot wrap, as each step was checked
    // before it was taken. With size 100 and at 33, a length of 55 just fits (67 against 67) and
    // 56 does not.
    if (length + kChunkFraming > size - at) return false;
    if (isPngChunkType(start.subspan(at + 4, 4), "IEND")) return true;
    at += kChunkFraming + length;
  }
  return true;
}

}  // namespace velmora
