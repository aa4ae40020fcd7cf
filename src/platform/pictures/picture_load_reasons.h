#pragma once

#include <cstdint>

#include <QString>

#include "platform/pictures/picture_limits.h"

namespace velmora {

// The reasons a picture file does not load, worded the same way by every decoder. Each is a
// complete sentence shown after the file's name.
QString notAPictureReason();
QString damagedFileReason(const QString& detail);
QString pictureTooLargeReason(std::int64_t width, std::int64_t height, const PictureLimit& limit = kPictureLimit);
// For a file whose data cannot stand for the picture it announces (see dataCanCover).
QString cutShortReason(std::uint64_t dataBytes, std::int64_t width, std::int64_t height);

}  // namespace velmora
