/*
 * Checks where the settings folder is placed and that it is made on demand, by pointing the
 * environment at a temporary folder. The variables must be set before desktopSettingsFolder is
 * called and stay set during it, so the scoped objects stand above each call.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "lifecycle/desktop_settings_folder.h"
#include "support/scoped_environment.h"

namespace velmora {
namespace {

using testing::ScopedEnvironment;

TEST(DesktopSettingsFolder, LivesUnderXdgConfigHomeOrTheHomeFoldersConfigAndIsMadeWhenMissing) {
  QTemporaryDir dir;
  // Two cases fall back to the home folder; redirecting HOME keeps them from making a folder in
  // the real one.
  const ScopedEnvironment home("HOME", dir.filePath("home").toLocal8Bit());
  struct Case {
    QByteArray configHome;
    QString expectedFolder;
  };
  const Case cases[] = {
      {dir.filePath("config/deeper").toLocal8Bit(), dir.filePath("config/deeper/velmora")},
      {QByteArray(), dir.filePath("home/.config/velmora")},
      // A relative folder is not the desktop's: ignored.
      {QByteArray("relative/config"), dir.filePath("home/.config/velmora")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configHome.toStdString());
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
    const DesktopSettingsFolder folder = desktopSettingsFolder();
    EXPECT_TRUE(folder.error.isEmpty()) << folder.error.toStdString();
    EXPECT_TRUE(QFileInfo(c.expectedFolder).isDir());
    EXPECT_EQ(folder.paths.settingsFile, c.expectedFolder + QStringLiteral("/velmora.ini"));
    EXPECT_EQ(folder.paths.stampFile, c.expectedFolder + QStringLiteral("/stamp.dat"));
  }
  // The refused relative path must not have been made in the working folder as a side effect.
  EXPECT_FALSE(QDir(QStringLiteral("relative")).exists());
}

TEST(DesktopSettingsFolder, AFolderThatCannotBeMadeIsToldWithItsName) {
  QTemporaryDir dir;
  // A file stands where the folder must go.
  QFile blocker(dir.filePath("velmora"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  const DesktopSettingsFolder folder = desktopSettingsFolder();
  EXPECT_TRUE(folder.error.contains(dir.filePath("velmora"))) << folder.error.toStdString();
  // The paths are filled in even when the folder cannot be made, so a caller must look at the
  // error to learn of the failure.
  EXPECT_EQ(folder.paths.settingsFile, dir.filePath("velmora/velmora.ini"));
}

}  // namespace
}  // namespace velmora
