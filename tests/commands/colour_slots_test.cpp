/*
 * Checks which colours a colour command changes, and the help text of each swatch. The two command
 * tests run every row of kCommands through the same steps: set up a fixture, snapshot all targets,
 * script the dialog's answer, call chooseColour and compare a new snapshot. Since the whole record
 * is compared, a write to a wrong target fails as surely as a missing one.
 */
#include <array>
#include <ostream>

#include <gtest/gtest.h>

#include "commands/colour_slots.h"
#include "support/main_fixture.h"

namespace velmora {
namespace {

using testing::DialogAnswer;
using testing::DialogKind;
using testing::MainFixture;

// Differs from all the present colours in the cancel test, so a leftover of it there cannot pass
// for one of them.
constexpr Colour kChosen = 0x123456;

// Every place a colour command may write.
struct ColourTargets {
  // Index n here and in swatches means the same button slot.
  std::array<Colour, 4> buttons;   // left, right, Shift + left, Shift + right
  std::array<Colour, 4> swatches;  // Picture3, Picture8, Picture11, Picture12
  Colour fillSwatch;               // Picture4
  std::array<Colour, 2> pens;      // canvas, mirror
  std::array<Colour, 2> fills;     // canvas, mirror
  friend bool operator==(const ColourTargets&, const ColourTargets&) = default;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ColourTargets. Hex output matches how the constants are written.
void PrintTo(const ColourTargets& t, std::ostream* out) {
  *out << std::hex << "buttons " << t.buttons[0] << ' ' << t.buttons[1] << ' ' << t.buttons[2] << ' '
       << t.buttons[3] << ", swatches " << t.swatches[0] << ' ' << t.swatches[1] << ' ' << t.swatches[2] << ' '
       << t.swatches[3] << ", fill swatch " << t.fillSwatch << ", pens " << t.pens[0] << ' ' << t.pens[1]
       << ", fills " << t.fills[0] << ' ' << t.fills[1];
}

// Copies the colours out, so a snapshot keeps its values when a command later changes the fixture.
// The braces fill the members by position and must follow their declared order.
ColourTargets targetsOf(const MainFixture& f) {
  const EditorState& s = f.state;
  const MainControls& c = f.controls;
  return {{s.leftColor, s.rightColor, s.shiftLeftColor, s.shiftRightColor},
          {c.leftSwatch, c.rightSwatch, c.shiftLeftSwatch, c.shiftRightSwatch},
          c.fillSwatch,
          {f.surfaces.canvas.penColour(), f.surfaces.mirror.penColour()},
          {f.surfaces.canvas.fillColour(), f.surfaces.mirror.fillColour()}};
}

struct CommandCase {
  ColourSlot slot;
  // Applies the command's expected changes to a snapshot taken beforehand; what it leaves alone
  // must stay as it was.
  void (*expect)(ColourTargets&);
};

// Left is the one button slot that also sets the pens, on both canvas and mirror. Fill reaches
// both surfaces too, but no pen.
const CommandCase kCommands[] = {
    {ColourSlot::Fill, [](ColourTargets& t) { t.fillSwatch = t.fills[0] = t.fills[1] = kChosen; }},
    {ColourSlot::Left,
     [](ColourTargets& t) { t.buttons[0] = t.swatches[0] = t.pens[0] = t.pens[1] = kChosen; }},
    {ColourSlot::Right, [](ColourTargets& t) { t.buttons[1] = t.swatches[1] = kChosen; }},
    {ColourSlot::ShiftLeft, [](ColourTargets& t) { t.buttons[2] = t.swatches[2] = kChosen; }},
    {ColourSlot::ShiftRight, [](ColourTargets& t) { t.buttons[3] = t.swatches[3] = kChosen; }},
};

TEST(ColourCommand, AppliesTheChosenColourToItsTargetsOnly) {
  for (const CommandCase& command : kCommands) {
    SCOPED_TRACE(int(command.slot));
    // A fresh fixture for each command keeps one command's colours out of the next one's snapshot.
    MainFixture f;
    ColourTargets expected = targetsOf(f);
    command.expect(expected);
    f.scripted.dialog.answers = {DialogAnswer::colour(kChosen)};

    chooseColour(f.context, command.slot);

    EXPECT_EQ(targetsOf(f), expected);
    // Stops here unless exactly one dialog was shown, as the next line reads the first entry.
    ASSERT_EQ(f.scripted.dialog.shown.size(), 1u);
    EXPECT_EQ(f.scripted.dialog.shown[0].kind, DialogKind::Colour);
  }
}

TEST(ColourCommand, CancelChangesNoColourAndTheDialogOpenedOnThePresentColour) {
  // Fill, then the four button slots.
  const std::array<Colour, 5> present = {0x000111, 0x000222, 0x000333, 0x000444, 0x000555};
  // Uses the slot's enum value as the index, so Left to ShiftRight must be numbered 1 to 4 in the
  // order of the assignments below.
  const auto presentOf = [&](ColourSlot slot) { return present[slot == ColourSlot::Fill ? 0 : int(slot)]; };
  for (const CommandCase& command : kCommands) {
    SCOPED_TRACE(int(command.slot));
    MainFixture f;
    // Only the canvas gets this fill colour, so the Fill dialog must open on the canvas's colour,
    // not the mirror's.
    f.surfaces.canvas.setFillColour(present[0]);
    f.state.leftColor = present[1];
    f.state.rightColor = present[2];
    f.state.shiftLeftColor = present[3];
    f.state.shiftRightColor = present[4];
    f.scripted.dialog.colour = kChosen;  // what an earlier command chose
    // Taken after the set-up, so that the set-up's own writes do not count as changes.
    const ColourTargets before = targetsOf(f);
    f.scripted.dialog.answers = {DialogAnswer::cancel()};

    chooseColour(f.context, command.slot);

    EXPECT_EQ(targetsOf(f), before);
    // The dialog's colour was kChosen before the call, so finding the slot's colour here shows
    // that the command set it before the cancel.
    EXPECT_EQ(f.scripted.dialog.colour, presentOf(command.slot));
  }
}

TEST(SwatchHover, ShowsTheSwatchTextOnTheHelpLine) {
  const std::pair<ColourSlot, const char*> texts[] = {
      {ColourSlot::Fill, "Fill color. (Color used with fill tool and all filled in shapes)"},
      {ColourSlot::Left, "Color used when drawing with the left mouse button. Double click to change"},
      {ColourSlot::Right, "Color used when drawing with the right mouse button. Double click to change"},
      {ColourSlot::ShiftLeft,
       "Color used when holding shift and drawing with the left mouse button. Double click to change"},
      {ColourSlot::ShiftRight,
       "Color used when holdiong shift and drawing with the right mouse button. Double click to change."},
  };
  // One record serves all the slots, so each call must replace the previous text rather than add
  // to it.
  MainControls controls;
  for (const auto& [slot, text] : texts) {
    showSwatchHelp(controls, slot);
    EXPECT_EQ(controls.help.toStdString(), text);
  }
}

}  // namespace
}  // namespace velmora
