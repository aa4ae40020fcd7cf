#pragma once

#include <functional>

#include "lifecycle/settings_paths.h"
#include "model/main_context.h"

namespace velmora {

enum class ExitOutcome { Stay, Quit };

// File > Exit, and closing the main window any other way: asks whether to save, then whether the
// other windows may close (othersMayClose asks their own questions; none: there are no others),
// then writes the settings and stamp files. The program stays, with nothing written, when the
// user cancels a question or the Save dialog, or the picture could not be saved — nothing is lost
// without the user's say.
ExitOutcome runExit(MainContext& context, const SettingsPaths& paths = {},
                    const std::function<bool()>& othersMayClose = {});

// Writes "velmora.ini" and "stamp.dat" whole or not at all; failures are skipped quietly. A
// "stamp.dat" kept at start (see EditorState::stampFileKept) is left as it is.
void writeSettingsFiles(const MainContext& context, const SettingsPaths& paths);

}  // namespace velmora
