#include <cstdio>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/velmora_app.h"
#include "desktop/app_icon.h"
#include "mainwindow/canvas_view.h"
#include "platform/pictures/picture_file.h"
#include "platform/raster/pixel_format.h"
#include "support/canvas_pictures.h"
#include "support/pixel_compare.h"
#include "support/testdata.h"

namespace velmora {
namespace {

TEST(VelmoraApp, APictureOnTheCommandLineOpensMaximisedOnTheCanvas) {
  SKIP_WITHOUT_TESTDATA();
  const QString picture = test::testdataPath(QStringLiteral("bmpsuite/g/pal8.bmp"));
  const PictureLoad expected = loadPictureFile(picture);
  ASSERT_TRUE(expected.ok());
  // The settings files live in the current directory; keep the test's away from the tree.
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  VelmoraApp app({picture});
  QDir::setCurrent(previous);

  Form1& window = app.mainWindow();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
  const QImage shown = window.canvas()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(expected.picture.width(), expected.picture.height()));
  for (const auto& [x, y] : {std::pair{0, 0}, {60, 30}, {expected.picture.width() - 1, expected.picture.height() - 1}})
    EXPECT_EQ(shown.pixel(x, y) | kOpaque, expected.picture.pixels()->row(y)[x]) << x << "," << y;
  window.setProgramEnd([] {});
}

// A file manager passes the file as one argument, blanks and all.
TEST(VelmoraApp, OneArgumentWithBlanksOpensThatFileWithTheInstalledIcon) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("holiday  pictures")));
  const QString picture = dir.filePath(QStringLiteral("holiday  pictures/the beach.bmp"));
  const Picture expected = testing::patternPicture(30, 20);
  ASSERT_TRUE(saveBitmapFile(expected, picture).ok());
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  VelmoraApp app({picture});
  QDir::setCurrent(previous);

  Form1& window = app.mainWindow();
  EXPECT_TRUE(testing::samePixels(window.context().surfaces.mirror.image(), expected));
  for (const int size : kAppIconSizes) {
    SCOPED_TRACE(size);
    EXPECT_EQ(window.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              appIconImage(size));
  }
  window.setProgramEnd([] {});
}

// A Linux file name is bytes, and these are not UTF-8: the file they name opens all the same.
TEST(VelmoraApp, AFileNamedWithBytesThatAreNotUtf8OpensFromTheCommandLine) {
  QTemporaryDir dir;
  const Picture expected = testing::patternPicture(30, 20);
  ASSERT_TRUE(saveBitmapFile(expected, dir.filePath(QStringLiteral("plain.bmp"))).ok());
  const QByteArray name = QFile::encodeName(dir.path()) + "/\xFF\xFE.bmp";
  ASSERT_EQ(std::rename(QFile::encodeName(dir.filePath(QStringLiteral("plain.bmp"))).constData(), name.constData()), 0);
  const char* const argv[] = {"velmora", name.constData()};
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  VelmoraApp app(commandLineArguments(2, argv));
  QDir::setCurrent(previous);

  Form1& window = app.mainWindow();
  EXPECT_TRUE(testing::samePixels(window.context().surfaces.mirror.image(), expected));
  window.setProgramEnd([] {});
}

}  // namespace
}  // namespace velmora
