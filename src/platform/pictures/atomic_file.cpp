#include "platform/pictures/atomic_file.h"

#include <QSaveFile>

namespace velmora {

FileResult writeFileAtomically(const QString& path, const QByteArray& contents) {
  return writeFileAtomically(path, [&contents](const ChunkWriter& write) { write(contents.data(), contents.size()); });
}

FileResult writeFileAtomically(const QString& path, const std::function<void(const ChunkWriter& write)>& produce) {
  QSaveFile file(path);
  // Unbuffered: the pieces are large already, and a copy through Qt's buffer would only cost.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return FileResult::failure(file.errorString());
  QString writeError;
  produce([&](const char* data, qsizetype size) {
    if (writeError.isEmpty() && file.write(data, size) != size) writeError = file.errorString();
    return writeError.isEmpty();
  });
  if (!writeError.isEmpty()) {
    file.cancelWriting();
    return FileResult::failure(writeError);
  }
  if (!file.commit()) return FileResult::failure(file.errorString());
  return FileResult::success();
}

}  // namespace velmora
