#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QString>

#include "platform/pictures/picture_limits.h"

namespace velmora {

struct DeclaredSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The size a PNG's header or a GIF's logical screen announces, read before any decoder runs.
// Qt reports a GIF's first frame as its size but decodes the whole screen, so the screen is
// what must fit. Nothing for other kinds or a header cut short.
std::optional<DeclaredSize> declaredPictureSize(std::span<const std::uint8_t> bytes);

// The reason to refuse a picture whose announced size is over the limit, or an empty string.
// A side of 0 is damage, not size, and is left for the decoder to tell.
QString declaredSizeProblem(std::span<const std::uint8_t> bytes, const PictureLimit& limit = kPictureLimit);

}  // namespace velmora
