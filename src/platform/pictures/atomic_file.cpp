#include "platform/pictures/atomic_file.h"

#include <cerrno>
#include <cstring>

#include <QSaveFile>

namespace velmora {
namespace {

// Qt leaves its error unset when the system wrote only part of a piece, as it does when the
// disk fills up; the system's own reason is then the one to give.
QString failureReason(const QFileDevice& file, int systemError) {
  if (file.error() != QFileDevice::NoError) return file.errorString();
  if (systemError != 0) return QString::fromLocal8Bit(std::strerror(systemError));
  return file.errorString();
}

// A short write is not a failure yet: the rest is offered again, and only a write that takes
// nothing (a full disk, a file-size limit) is.
bool writeAll(QSaveFile& file, const char* data, qsizetype size, QString& error) {
  while (size > 0) {
    errno = 0;
    const qint64 written = file.write(data, size);
    if (written <= 0) {
      error = failureReason(file, errno);
      return false;
    }
    data += written;
    size -= qsizetype(written);
  }
  return true;
}

}  // namespace

FileResult writeFileAtomically(const QString& path, const QByteArray& contents) {
  return writeFileAtomically(path, [&contents](const ChunkWriter& write) { write(contents.data(), contents.size()); });
}

FileResult writeFileAtomically(const QString& path, const std::function<void(const ChunkWriter& write)>& produce) {
  QSaveFile file(path);
  // Unbuffered: the pieces are large already, and a copy through Qt's buffer would only cost.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return FileResult::failure(failureReason(file, errno));
  QString writeError;
  produce([&](const char* data, qsizetype size) { return writeError.isEmpty() && writeAll(file, data, size, writeError); });
  if (!writeError.isEmpty()) {
    file.cancelWriting();
    return FileResult::failure(writeError);
  }
  errno = 0;
  if (!file.commit()) return FileResult::failure(failureReason(file, errno));
  return FileResult::success();
}

}  // namespace velmora
