#pragma once

#include <cstdint>
#include <span>

namespace velmora {

// PNG stores its numbers big-endian; `bytes` holds at least four.
std::uint32_t pngU32(std::span<const std::uint8_t> bytes);
bool isPngChunkType(std::span<const std::uint8_t> type, const char (&name)[5]);

// Walks the chunks of PNG data from the signature on. The PNG library allocates what a chunk's
// length claims before it finds the data missing, so data whose chunk runs past the end (up to
// 2 GiB for a few bytes) must never reach it. A file that simply stops between chunks passes:
// the library tells that damage itself.
bool pngChunksWithinData(std::span<const std::uint8_t> png);
// The same over the first bytes of data `size` bytes long: the chunks whose heads lie in
// `start` must end within `size`.
bool pngChunksWithinSize(std::span<const std::uint8_t> start, std::uint64_t size);

}  // namespace velmora
