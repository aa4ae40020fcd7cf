/*
 * Ends the program in a fixed order: questions first, files last. runExit returns Stay at the
 * first refusal, before anything is written. The settings are gathered from the editor state and
 * the canvas into one list, which formatSettings turns into text.
 */
#include "lifecycle/exit_sequence.h"

#include "commands/unsaved_changes.h"
#include "lifecycle/settings_file.h"
#include "platform/pictures/atomic_file.h"
#include "platform/pictures/picture_file.h"

namespace velmora {
namespace {

template <typename T>
std::optional<float> settableValue(const Settable<T>& value) {
  // An unset value becomes an empty line, which applySettings reads back as unset, so it stays
  // distinct from a stored 0.
  if (!value.isSet()) return std::nullopt;
  return float(T(value));
}

// While a text or picture waits, the canvas fills transparent for its outline and the user's own
// style waits in the session.
FillStyle usersFillStyle(const MainContext& context) {
  const CanvasSession& session = context.session;
  return session.textPending || session.pastePending ? session.savedFillStyle : context.surfaces.canvas.fillStyle();
}

QByteArray settingsText(const MainContext& context) {
  const EditorState& state = context.state;
  const DrawingSurface& canvas = context.surfaces.canvas;
  // The position in this list is the line number in the file, and applySettings reads by the same
  // index: leftColor is sixth here and lines[5] there. Moving an entry means changing both.
  return formatSettings({
      state.curveX,
      state.curveY,
      state.fillMode,
      settableValue(state.pointX),
      settableValue(state.pointY),
      settableValue(state.leftColor),
      state.rightColor,
      state.shiftLeftColor,
      state.shiftRightColor,
      canvas.fillColour(),
      canvas.penWidth(),
      float(int(usersFillStyle(context))),
      state.stampOnDrag ? 1 : 0,
      state.sprayThickness,
      state.sprayDensity,
  });
}

}  // namespace

void writeSettingsFiles(const MainContext& context, const SettingsPaths& paths) {
  writeFileAtomically(paths.settingsFile, settingsText(context));
  // A stamp file that was present but unreadable at start is not overwritten with the stamp now in
  // memory.
  if (!context.state.stampFileKept) savePictureFile(context.surfaces.stampicon, paths.stampFile);
}

ExitOutcome runExit(MainContext& context, const SettingsPaths& paths, const std::function<bool()>& othersMayClose) {
  if (!askToSaveChanges(context)) return ExitOutcome::Stay;
  // An empty function means there are no other windows to ask.
  if (othersMayClose && !othersMayClose()) return ExitOutcome::Stay;
  writeSettingsFiles(context, paths);
  return ExitOutcome::Quit;
}

}  // namespace velmora
