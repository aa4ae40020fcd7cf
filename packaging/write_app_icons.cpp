// Writes the application icon as PNG files in the layout of a freedesktop icon theme:
// <folder>/<size>x<size>/apps/velmora.png for each installed size. Run by the build.
#include <cstdio>

#include <QDir>
#include <QImage>
#include <QString>

#include "desktop/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <icon theme folder>\n", argv[0]);
    return 2;
  }
  const QDir theme(QString::fromLocal8Bit(argv[1]));
  for (const int size : velmora::kAppIconSizes) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    const QString file = theme.filePath(folder + QStringLiteral("/velmora.png"));
    if (!theme.mkpath(folder) || !velmora::appIconImage(size).save(file, "PNG")) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
