/*
 * Saves bytes through QSaveFile, which writes to a temporary file and replaces the target only on
 * commit.
 */
#include "platform/atomic_file.h"

#include <QSaveFile>

namespace velmora {

FileResult writeFileAtomically(const QString& path, const QByteArray& contents) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return FileResult::failure(file.errorString());
  if (file.write(contents) != contents.size()) {
    // Copied before cancelWriting, so that the reason reported is the write's own.
    const QString reason = file.errorString();
    file.cancelWriting();
    return FileResult::failure(reason);
  }
  if (!file.commit()) return FileResult::failure(file.errorString());
  return FileResult::success();
}

}  // namespace velmora
