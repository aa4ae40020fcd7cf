#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/pictures/declared_picture_size.h"

namespace velmora {

// The most Qt's reader may make of a GIF, read from its head before the reader runs. Qt makes
// the logical screen, except that a side the screen leaves at 0, or that it finds too large
// beside the first frame's, becomes the frame's offset plus its size. So each side is bounded by
// the larger of the two. Where the head ends before the first frame, a side of 0 is bounded by
// the farthest a frame can reach. Nothing when the head is too short to hold the screen.
std::optional<DeclaredSize> gifCanvasBound(std::span<const std::uint8_t> head);

}  // namespace velmora
