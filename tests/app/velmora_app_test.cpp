#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/velmora_app.h"
#include "desktop/app_icon.h"
#include "mainwindow/canvas_view.h"
#include "platform/pictures/picture_file.h"
#include "platform/raster/pixel_format.h"
#include "support/canvas_pictures.h"
#include "support/pixel_compare.h"
#include "support/scoped_environment.h"
#include "support/testdata.h"

namespace velmora {
namespace {

// The settings file's fifteen lines with the pen width (line 11) given.
QByteArray settingsWithPenWidth(int width) {
  QByteArray text;
  for (int line = 1; line <= 15; ++line) text += (line == 11 ? QByteArray::number(width) : QByteArray("0")) + "\r\n";
  return text;
}

// Started as the installed menu entry starts it, the program keeps its settings in the user's
// configuration folder: it reads them from there, writes them there at Exit, and leaves the
// folder it was started in as it was.
TEST(VelmoraApp, TheMenuEntrysOptionKeepsTheSettingsInTheConfigurationFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("started here")));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("config/velmora")));
  QFile settings(dir.filePath("config/velmora/velmora.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write(settingsWithPenWidth(7));
  settings.close();
  const testing::ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.filePath("started here"));
  {
    VelmoraApp app({QStringLiteral("--desktop-settings")});
    Form1& window = app.mainWindow();
    EXPECT_EQ(window.context().surfaces.canvas.penWidth(), 7);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Untitled[*] \u2013 Velmora"));
    bool ended = false;
    window.setProgramEnd([&] { ended = true; });
    // Exit, answering its question with No.
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        for (QAbstractButton* button : box->buttons())
          if (box->buttonRole(button) == QMessageBox::NoRole) button->click();
    });
    answerer.start();
    window.findChild<QAction*>(QStringLiteral("mnuexit"))->trigger();
    EXPECT_TRUE(ended);
  }
  QDir::setCurrent(previous);
  EXPECT_TRUE(QDir(dir.filePath("started here")).isEmpty());
  QFile written(dir.filePath("config/velmora/velmora.ini"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().split('\n').value(10), QByteArray("7\r"));
  EXPECT_TRUE(QFile::exists(dir.filePath("config/velmora/stamp.dat")));
}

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

// A configuration folder that cannot be made is told, once the window shows, and the program
// goes on with the default settings.
TEST(VelmoraApp, AConfigurationFolderThatCannotBeMadeIsToldAndTheProgramGoesOn) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath("velmora"));  // a file where the folder must go
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const testing::ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  VelmoraApp app({QStringLiteral("--desktop-settings")});
  QDir::setCurrent(previous);
  QString told;
  QTimer answerer;
  answerer.setInterval(10);
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = box->text();
      box->accept();
    }
  });
  answerer.start();
  QTest::qWait(200);
  EXPECT_TRUE(told.contains(dir.filePath("velmora"))) << told.toStdString();
  EXPECT_TRUE(app.mainWindow().isVisible());
  EXPECT_EQ(app.mainWindow().context().surfaces.canvas.penWidth(), 1);
  app.mainWindow().setProgramEnd([] {});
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
