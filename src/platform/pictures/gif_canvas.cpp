#include "platform/pictures/gif_canvas.h"

#include <algorithm>

#include "platform/pictures/byte_reader.h"

namespace velmora {
namespace {

constexpr std::uint64_t kScreenBytes = 13;  // signature, screen size, flags, background, aspect
constexpr std::uint8_t kHasColourTable = 0x80;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kFrame = 0x2C;
constexpr std::int64_t kFarthestFrameReach = 0xFFFF + 0xFFFF;  // offset and size, 16 bits each

struct FrameReach {
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};

// Steps over the colour table and the extensions before the first frame, as a decoder does.
std::optional<FrameReach> firstFrameReach(const ByteReader& reader) {
  std::uint64_t at = kScreenBytes;
  const std::uint8_t flags = reader.u8(10);
  if (flags & kHasColourTable) at += 3u << ((flags & 7) + 1);
  while (reader.has(at, 1)) {
    const std::uint8_t introducer = reader.u8(at);
    if (introducer == kFrame) {
      if (!reader.has(at, 9)) return std::nullopt;
      return FrameReach{std::int64_t(reader.u16(at + 1)) + reader.u16(at + 5),
                        std::int64_t(reader.u16(at + 3)) + reader.u16(at + 7)};
    }
    if (introducer != kExtension) return FrameReach{};  // the decoder stops here: no frame
    at += 2;  // introducer and label, then sub-blocks up to one of length 0
    while (reader.has(at, 1) && reader.u8(at) != 0) at += 1u + reader.u8(at);
    at += 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DeclaredSize> gifCanvasBound(std::span<const std::uint8_t> head) {
  const ByteReader reader(head);
  if (!reader.has(0, kScreenBytes)) return std::nullopt;
  const std::int64_t screenWidth = reader.u16(6);
  const std::int64_t screenHeight = reader.u16(8);
  if (const std::optional<FrameReach> frame = firstFrameReach(reader)) {
    return DeclaredSize{std::max(screenWidth, frame->right), std::max(screenHeight, frame->bottom)};
  }
  return DeclaredSize{screenWidth == 0 ? kFarthestFrameReach : screenWidth,
                      screenHeight == 0 ? kFarthestFrameReach : screenHeight};
}

}  // namespace velmora
