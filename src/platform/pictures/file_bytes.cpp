#include "platform/pictures/file_bytes.h"

#include <algorithm>
#include <utility>

#include <QFile>

#include "platform/pictures/picture_limits.h"
#include "platform/pictures/regular_file.h"

namespace velmora {
namespace {

// No picture we can open takes more than its pixels at 4 bytes each, plus room for headers
// and whatever else a file carries; a larger file is not read into memory at all.
constexpr qint64 kLargestFile = kMaxPicturePixels * 4 + (qint64{64} << 20);

}  // namespace

FileBytes FileBytes::read(const QString& path, QString& error, HeadCheck checkHead) {
  FileBytes result;
  QFile file;
  if (!openRegularFile(file, path, error)) return result;
  const qint64 size = file.size();
  if (size > kLargestFile) {
    error = QStringLiteral("The file is too large to be a picture Velmora can open.");
    return result;
  }
  // Fresh mapped memory costs nothing until touched, so a file refused by its head costs only
  // the head.
  result.block_ = acquirePixelMemory(std::size_t(size));
  char* const data = static_cast<char*>(result.block_.data);
  const qint64 head = file.read(data, std::min<qint64>(size, kHeadBytes));
  if (head >= 0) {
    error = checkHead({static_cast<const std::uint8_t*>(result.block_.data), std::size_t(head)});
    if (!error.isEmpty()) return result;
  }
  const qint64 rest = head < 0 ? -1 : file.read(data + head, size - head);
  if (rest < 0) {
    error = QStringLiteral("The file could not be read (%1).").arg(file.errorString());
    return result;
  }
  result.size_ = std::size_t(head + rest);
  return result;
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : block_(std::exchange(other.block_, {})), size_(std::exchange(other.size_, 0)) {}

FileBytes::~FileBytes() { releasePixelMemory(block_); }

}  // namespace velmora
