/*
 * Brings the editor to its starting state in layers, each over the one before: built-in defaults,
 * the settings file, the stamp, then a picture from the command line. The helpers check each
 * setting's range before using it and update the state or canvas together with the control that
 * shows it. A value that fails its check leaves the earlier layer in place.
 */
#include "lifecycle/startup.h"

#include <cfloat>
#include <cstdint>

#include <QFileInfo>

#include "commands/opened_picture.h"
#include "commands/pen_width.h"
#include "commands/unsaved_changes.h"
#include "platform/pictures/picture_file.h"

namespace velmora {
namespace {

constexpr long long kInt16Min = INT16_MIN;
constexpr long long kInt16Max = INT16_MAX;
constexpr long long kColourMax = 0xFFFFFF;

// Accepts 0 to 0xFFFFFF; an empty line reads as colour 0, and 16777216 is refused.
std::optional<Colour> colourValue(const SettingsValue& value) {
  if (auto number = value.integer(0, kColourMax)) return Colour(*number);
  return std::nullopt;
}

// The range check comes first so that the narrowing cast keeps the value: 40000 is refused, not
// wrapped.
std::optional<std::int16_t> int16Value(const SettingsValue& value) {
  if (auto number = value.integer(kInt16Min, kInt16Max)) return std::int16_t(*number);
  return std::nullopt;
}

// An empty line leaves the point unset (it reads as 0); a number must fit a float.
void applyPoint(const SettingsValue& value, Settable<float>& target) {
  if (value.isEmpty()) {
    // Empty and Missing differ here: Empty clears the point, Missing leaves it as it was.
    target.unset();
  } else if (!value.isMissing() && value.number >= -FLT_MAX && value.number <= FLT_MAX) {
    target = float(value.number);
  }
}

// The slot and its swatch change together or not at all, so the window shows the colour in use.
void applySwatchColour(const SettingsValue& value, Colour& slot, Colour& swatch) {
  if (auto colour = colourValue(value)) {
    slot = *colour;
    swatch = slot;
  }
}

void applyFillColour(MainContext& context, const SettingsValue& value) {
  if (auto colour = colourValue(value)) {
    context.controls.fillSwatch = *colour;
    onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) { surface.setFillColour(*colour); });
  }
}

void applyPenWidth(MainContext& context, const SettingsValue& value) {
  if (auto width = value.integer(kMinPenWidth, kMaxPenWidth)) {
    // penWidthChanged is given only the context, so the new width must be stored before the call.
    context.controls.penWidthValue = int(*width);
    penWidthChanged(context);
  }
}

void applyFillStyle(MainContext& context, const SettingsValue& value) {
  // Checked against the number of styles before the cast, so no undefined FillStyle reaches the
  // canvas.
  if (auto style = value.integer(0, kFillStyleCount - 1)) {
    onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) { surface.setFillStyle(FillStyle(*style)); });
    context.controls.checkedFillStyle = int(*style);
  }
}

void loadCommandLinePicture(MainContext& context, const QString& commandLine) {
  if (commandLine.isEmpty()) return;
  const PictureLoad load = loadPictureFile(commandLine);
  // A picture that cannot be loaded leaves the canvas and the file name set by startUp untouched.
  if (!load.ok()) return;
  showOpenedPicture(context, load.picture);
  pictureMatchesFile(context, commandLine);
}

}  // namespace

// Each line stands alone: a bad one is skipped and the rest still apply. The indices follow the
// order in which settingsText writes the values.
void applySettings(MainContext& context, const SettingsLines& lines) {
  EditorState& state = context.state;
  MainControls& controls = context.controls;
  if (auto v = int16Value(lines[0])) state.curveX = *v;
  if (auto v = int16Value(lines[1])) state.curveY = *v;
  if (auto v = lines[2].integer(0, 1)) state.fillMode = int(*v);
  applyPoint(lines[3], state.pointX);
  applyPoint(lines[4], state.pointY);
  // Tested before colourValue, which would read the empty line as 0 and set the colour; this way
  // it stays unset and is written as empty again at exit.
  if (lines[5].isEmpty()) {
    state.leftColor.unset();
    controls.leftSwatch = state.leftColor;
  } else if (auto colour = colourValue(lines[5])) {
    state.leftColor = *colour;
    controls.leftSwatch = state.leftColor;
  }
  applySwatchColour(lines[6], state.rightColor, controls.rightSwatch);
  applySwatchColour(lines[7], state.shiftLeftColor, controls.shiftLeftSwatch);
  applySwatchColour(lines[8], state.shiftRightColor, controls.shiftRightSwatch);
  applyFillColour(context, lines[9]);
  applyPenWidth(context, lines[10]);
  applyFillStyle(context, lines[11]);
  // Only 0 and 1 are taken; a 2 leaves the current choice.
  if (auto v = lines[12].integer(0, 1)) state.stampOnDrag = *v == 1;
  if (auto v = int16Value(lines[13])) state.sprayThickness = *v;
  if (auto v = int16Value(lines[14])) state.sprayDensity = *v;
}

void startUp(MainContext& context, const QString& commandLine, const SettingsPaths& paths) {
  EditorState& state = context.state;
  MainControls& controls = context.controls;
  MainSurfaces& surfaces = context.surfaces;

  // The preview shows the starting width even when no settings file sets one.
  penWidthChanged(context);
  state.fillMode = 1;
  controls.fillSwatch = surfaces.canvas.fillColour();
  // Taken before any command-line picture is shown, so the base scale comes from the starting
  // canvas.
  context.session.baseScaleHeight = float(surfaces.canvas.height());
  context.session.baseScaleWidth = float(surfaces.canvas.width());
  state.sprayThickness = 1;
  state.sprayDensity = 1;
  state.rightColor = kWhite;
  state.shiftLeftColor = kRed;
  state.shiftRightColor = kBlue;
  controls.rightSwatch = state.rightColor;
  controls.shiftLeftSwatch = state.shiftLeftColor;
  controls.shiftRightSwatch = state.shiftRightColor;

  // Must follow the defaults above, which would otherwise overwrite the user's values.
  applySettings(context, readSettingsFile(paths.settingsFile));

  const PictureLoad stamp = loadPictureFile(paths.stampFile, kStampLimit);
  // A file that loads as an empty picture does not replace the stamp already there.
  if (stamp.ok() && !stamp.picture.isEmpty()) surfaces.stampicon = stamp.picture;
  // True only when the file exists but could not be loaded, which makes writeSettingsFiles leave
  // it alone. A missing file gives false, so one is written at exit.
  state.stampFileKept = !stamp.ok() && QFileInfo::exists(paths.stampFile);

  // Starts with no file name; a command-line picture that loads then replaces it with its own.
  pictureMatchesFile(context, QString());
  loadCommandLinePicture(context, commandLine);
}

}  // namespace velmora
