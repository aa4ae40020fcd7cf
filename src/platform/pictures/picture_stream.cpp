/*
 * Hands out picture bytes in order, from memory or from a file. Both streams keep a position that
 * moves by what was actually given, so a caller may get fewer bytes than it asked for and has to
 * loop. Looking at start() leaves the position alone.
 */
#include "platform/pictures/picture_stream.h"

#include <algorithm>

#include "platform/pictures/file_bytes.h"

namespace velmora {
namespace {

// Large enough that reading costs a system call per 64 KB, small enough to stay in the cache.
constexpr std::size_t kReadSize = 64 * 1024;

}  // namespace

std::span<const std::uint8_t> BytesStream::start() const {
  return bytes_.first(std::min(bytes_.size(), FileBytes::kHeadBytes));
}

std::span<const std::uint8_t> BytesStream::next(std::size_t most) {
  const std::span<const std::uint8_t> part = bytes_.subspan(position_, std::min(most, bytes_.size() - position_));
  position_ += part.size();
  return part;
}

std::uint64_t FileStream::size() const { return file_.fileSize(); }

std::span<const std::uint8_t> FileStream::start() const { return file_.head(); }

std::span<const std::uint8_t> FileStream::next(std::size_t most) {
  const std::span<const std::uint8_t> head = file_.head();
  // A part taken from the head stops at the head's end even when more was asked for; the next call
  // goes on in the file.
  if (position_ < head.size()) {
    const std::span<const std::uint8_t> part = head.subspan(std::size_t(position_), std::min<std::size_t>(most, head.size() - position_));
    position_ += part.size();
    return part;
  }
  // Once a read has failed, later calls give nothing and leave the file alone.
  if (!error_.isEmpty()) return {};
  buffer_.resize(std::min(most, kReadSize));
  const std::int64_t read = file_.readAt(position_, buffer_, error_);
  if (read <= 0) return {};
  position_ += std::uint64_t(read);
  return {buffer_.data(), std::size_t(read)};
}

}  // namespace velmora
