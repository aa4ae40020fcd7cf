/*
 * Works out where the desktop keeps this user's settings, makes the folder, and reports a failure
 * as text beside the paths.
 */
#include "lifecycle/desktop_settings_folder.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {
namespace {

QString configurationHome() {
  const QString fromEnvironment = qEnvironmentVariable("XDG_CONFIG_HOME");
  // An unset variable reads as an empty string, which is not absolute, so it takes the home folder
  // route too.
  if (QDir::isAbsolutePath(fromEnvironment)) return fromEnvironment;
  return QDir::homePath() + QStringLiteral("/.config");
}

}  // namespace

DesktopSettingsFolder desktopSettingsFolder() {
  const QString folder = QDir::cleanPath(configurationHome() + QStringLiteral("/velmora"));
  DesktopSettingsFolder found{{folder + QStringLiteral("/velmora.ini"), folder + QStringLiteral("/stamp.dat")}, {}};
  // mkpath also succeeds when the folder already exists, so only a real failure sets the error;
  // the paths are already filled in by then.
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
    found.error = QStringLiteral("Velmora could not make the folder \"%1\" for its settings. It starts with the "
                                 "default settings, and they will not be kept when it ends.")
                      .arg(QDir::toNativeSeparators(folder));
  return found;
}

}  // namespace velmora
