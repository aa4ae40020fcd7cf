#include "platform/pictures/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/pictures/file_name_bytes.h"

namespace velmora {
namespace {

QString reasonFor(int error) {
  if (error == ENOENT) return QStringLiteral("The file does not exist.");
  return QStringLiteral("The file could not be read (%1).").arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

bool openRegularFile(QFile& file, const QString& path, QString& error) {
  // Non-blocking, so that opening a pipe with no writer returns at once; the kind is then
  // told from the open descriptor, which no rename in between can change.
  const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = reasonFor(errno);
    return false;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const bool folder = S_ISDIR(status.st_mode);
    ::close(fd);
    error = folder ? QStringLiteral("This is a folder, not a file.")
                   : QStringLiteral("This is not a file Velmora can read: it is a pipe, a socket or a device.");
    return false;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    error = QStringLiteral("The file could not be read (%1).").arg(file.errorString());
    return false;
  }
  return true;
}

}  // namespace velmora
