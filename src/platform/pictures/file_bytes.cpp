#include "platform/pictures/file_bytes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/pictures/picture_limits.h"
#include "platform/pictures/regular_file.h"

namespace velmora {
namespace {

// No picture we can open takes more than its pixels at 4 bytes each, plus room for headers
// and whatever else a file carries; a larger file is not read at all.
constexpr qint64 kLargestFile = kMaxPicturePixels * 4 + (qint64{64} << 20);

QString unreadable(const QFile& file) {
  return QStringLiteral("The file could not be read (%1).").arg(file.errorString());
}

}  // namespace

FileBytes FileBytes::open(const QString& path, QString& error, HeadCheck checkHead) {
  FileBytes result;
  result.file_ = std::make_unique<QFile>();
  QFile& file = *result.file_;
  if (!openRegularFile(file, path, error)) return result;
  const qint64 size = file.size();
  if (size > kLargestFile) {
    error = QStringLiteral("The file is too large to be a picture Velmora can open.");
    return result;
  }
  result.fileSize_ = std::uint64_t(size);
  result.head_.resize(std::size_t(std::min<qint64>(size, kHeadBytes)));
  const std::int64_t head = result.readAt(0, result.head_, error);
  if (head < 0) return result;
  result.head_.resize(std::size_t(head));
  error = checkHead(result.head_);
  return result;
}

bool FileBytes::readRest(QString& error) {
  // Fresh mapped memory costs nothing until touched, so a file that turns out shorter than it
  // said costs only what it holds.
  block_ = acquirePixelMemory(std::size_t(fileSize_));
  auto* const data = static_cast<std::uint8_t*>(block_.data);
  std::memcpy(data, head_.data(), head_.size());
  const std::int64_t rest =
      readAt(head_.size(), {data + head_.size(), std::size_t(fileSize_ - head_.size())}, error);
  if (rest < 0) return false;
  size_ = head_.size() + std::size_t(rest);
  return true;
}

QIODevice& FileBytes::device() {
  file_->seek(0);
  return *file_;
}

std::int64_t FileBytes::readAt(std::uint64_t offset, std::span<std::uint8_t> out, QString& error) {
  if (!file_->seek(qint64(offset))) {
    error = unreadable(*file_);
    return -1;
  }
  const qint64 read = file_->read(reinterpret_cast<char*>(out.data()), qint64(out.size()));
  if (read < 0) error = unreadable(*file_);
  return read;
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : file_(std::move(other.file_)),
      fileSize_(std::exchange(other.fileSize_, 0)),
      head_(std::move(other.head_)),
      block_(std::exchange(other.block_, {})),
      size_(std::exchange(other.size_, 0)) {}

FileBytes::~FileBytes() { releasePixelMemory(block_); }

}  // namespace velmora
