/*
 * Starts Qt offscreen and writes inputs to files in a scratch folder that is made on first use.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QApplication>

namespace velmora::fuzz {

void startQt() {
  // QApplication keeps referring to argc and argv, so they have to live as long as it does.
  static int argc = 1;
  static char name[] = "velmora-fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);  // lives as long as the process
  (void)app;
}

QString scratchPath(const QString& name) {
  static const QString folder = [] {
    // The process id keeps fuzzers running side by side out of each other's files.
    const QString path = QDir::temp().filePath(QStringLiteral("velmora-fuzz-%1").arg(getpid()));
    QDir().mkpath(path);
    return path;
  }();
  return folder + QLatin1Char('/') + name;
}

void writeScratchFile(const QString& path, std::span<const std::uint8_t> bytes) {
  QFile file(path);
  // Truncating drops the tail of a longer earlier input.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("the scratch file cannot be written");
  file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

}  // namespace velmora::fuzz
