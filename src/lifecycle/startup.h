#pragma once

#include <QString>

#include "lifecycle/settings_file.h"
#include "lifecycle/settings_paths.h"
#include "model/main_context.h"

namespace velmora {

// Prepares the main window before it is shown: defaults, the settings file over them, the
// stamp file, then the picture named on the command line. Every step that fails is skipped
// quietly, leaving the defaults.
void startUp(MainContext& context, const QString& commandLine, const SettingsPaths& paths = {});

// The settings file's lines applied over the current state, in file order.
void applySettings(MainContext& context, const SettingsLines& lines);

}  // namespace velmora
