#pragma once

#include <cstdint>
#include <span>

#include <QString>

#include "platform/pictures/picture_limits.h"

namespace velmora {

// Judges a picture file from its first bytes, before the rest is read: its kind must be one we
// open, and a size its header announces must fit the limit. Returns the reason to refuse it,
// or an empty string. Needs the first few kilobytes, or the whole file when it is shorter.
QString pictureHeadProblem(std::span<const std::uint8_t> head);

// The same judgement against a bound of its own, smaller than the general one. A kind whose head
// tells no size passes here, and its picture is measured once decoded.
QString pictureHeadProblem(std::span<const std::uint8_t> head, const PictureLimit& limit);

}  // namespace velmora
