#include "platform/pictures/file_bytes.h"

#include <utility>

#include <QFile>
#include <QFileInfo>

#include "platform/pictures/picture_limits.h"

namespace velmora {
namespace {

// No picture we can open takes more than its pixels at 4 bytes each, plus room for headers
// and whatever else a file carries; a larger file is not read into memory at all.
constexpr qint64 kLargestFile = kMaxPicturePixels * 4 + (qint64{64} << 20);

}  // namespace

FileBytes FileBytes::read(const QString& path, QString& error) {
  FileBytes result;
  const QFileInfo info(path);
  if (!info.exists()) {
    error = QStringLiteral("The file does not exist.");
    return result;
  }
  if (info.isDir()) {
    error = QStringLiteral("This is a folder, not a file.");
    return result;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    error = QStringLiteral("The file could not be read (%1).").arg(file.errorString());
    return result;
  }
  const qint64 size = file.size();
  if (size > kLargestFile) {
    error = QStringLiteral("The file is too large to be a picture Velmora can open.");
    return result;
  }
  result.block_ = acquirePixelMemory(std::size_t(size));
  const qint64 read = file.read(static_cast<char*>(result.block_.data), size);
  if (read < 0) {
    error = QStringLiteral("The file could not be read (%1).").arg(file.errorString());
    return result;
  }
  result.size_ = std::size_t(read);
  return result;
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : block_(std::exchange(other.block_, {})), size_(std::exchange(other.size_, 0)) {}

FileBytes::~FileBytes() { releasePixelMemory(block_); }

}  // namespace velmora
