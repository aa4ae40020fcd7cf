#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "platform/pictures/picture_file.h"

namespace velmora {
namespace {

// Bytes this process has read through system calls so far.
long long bytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// A pipe with no writer would block a plain open for ever, and a device never ends; the test
// program would hang rather than fail if either were waited on.
TEST(PictureFileKinds, PipesAndDevicesAreRefusedWithoutWaiting) {
  QTemporaryDir dir;
  const QString pipe = dir.filePath(QStringLiteral("stamp.dat"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(path.toStdString());
    const PictureLoad load = loadPictureFile(path);
    EXPECT_TRUE(load.error.contains(QLatin1String("a pipe, a socket or a device"))) << load.error.toStdString();
  }
  EXPECT_EQ(loadPictureFile(dir.path()).error, QStringLiteral("This is a folder, not a file."));
  EXPECT_EQ(loadPictureFile(dir.filePath(QStringLiteral("none.bmp"))).error, QStringLiteral("The file does not exist."));
}

// A file's kind and announced size are judged from its first bytes; the gigabyte behind them
// is never read when they already refuse it.
TEST(PictureFileKinds, AFileIsRefusedFromItsFirstBytesWithoutReadingTheRest) {
  QTemporaryDir dir;
  const struct {
    const char* name;
    QByteArray head;
    const char* reason;
  } cases[] = {
      {"zeros.bmp", QByteArray(), "not a picture file"},
      // A BMP announcing 32768 x 1: over the limit of a side.
      {"wide.bmp", QByteArray::fromHex("424d000000000000000036000000280000000080000001000000010018"), "too large"},
      // A GIF of 16 x 16 whose head is whole and whose blocks are zeros: Qt's reader stops at the
      // first, where counting the frames would scan the whole file.
      {"zeros.gif", QByteArray::fromHex("47494638396110001000800000000000FFFFFF"), "The file is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QLatin1String(c.name));
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.head);
      ASSERT_TRUE(file.resize(qint64{1} << 30));  // sparse: no disk is spent on it
    }
    const long long before = bytesReadSoFar();
    const PictureLoad load = loadPictureFile(path);
    const long long read = bytesReadSoFar() - before;
    EXPECT_TRUE(load.error.contains(QLatin1String(c.reason))) << load.error.toStdString();
    EXPECT_LT(read, 1 << 20);
  }
}

}  // namespace
}  // namespace velmora
