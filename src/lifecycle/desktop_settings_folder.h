#pragma once

#include <QString>

#include "lifecycle/settings_paths.h"

namespace velmora {

// The option the installed menu entry passes: the settings live where the desktop keeps each
// user's settings, not in whatever folder the program happened to start in.
inline const QString kDesktopSettingsOption = QStringLiteral("--desktop-settings");

struct DesktopSettingsFolder {
  SettingsPaths paths;
  QString error;  // why the folder could not be made, or empty
};

// "velmora.ini" and "stamp.dat" in $XDG_CONFIG_HOME/velmora, or ~/.config/velmora when that is
// not set (or not an absolute path, which the desktop's rules say to ignore); the folder is made
// when missing. When it cannot be made, the paths still point there: the settings read as
// defaults and are not kept.
DesktopSettingsFolder desktopSettingsFolder();

}  // namespace velmora
