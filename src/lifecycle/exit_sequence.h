#pragma once

#include "lifecycle/settings_paths.h"
#include "model/main_context.h"

namespace velmora {

enum class ExitOutcome { Stay, Quit };

// File > Exit, and closing the main window any other way: asks whether to save, then writes
// the settings and stamp files. The program stays when the user cancels, cancels the Save
// dialog, or the picture could not be saved — nothing is lost without the user's say.
ExitOutcome runExit(MainContext& context, const SettingsPaths& paths = {});

// Writes "velmora.ini" and "stamp.dat" whole or not at all; failures are skipped quietly.
void writeSettingsFiles(const MainContext& context, const SettingsPaths& paths);

}  // namespace velmora
