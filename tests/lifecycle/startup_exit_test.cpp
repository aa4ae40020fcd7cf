/*
 * Runs the program's start and exit against files in a temporary folder, with the user's answers
 * scripted. The round-trip tests use two fixtures: the first starts, is changed and exits, and the
 * second starts from the same paths, so the files are all that passes between them. Other tests
 * put a settings, stamp or picture file in place first and check what the start takes from it. An
 * answer for the message box must be set before runExit, which asks about saving before it writes
 * the settings files.
 */
#include <functional>
#include <vector>

#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "commands/clipboard_commands.h"
#include "commands/pen_width.h"
#include "commands/text_options.h"
#include "commands/picture_file_types.h"
#include "lifecycle/exit_sequence.h"
#include "lifecycle/startup.h"
#include "platform/pictures/picture_file.h"
#include "platform/raster/pixel_format.h"
#include "stamps/stamp_choice.h"
#include "tools/canvas_overlays.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "support/testdata.h"

namespace velmora {
namespace {

using testing::DialogAnswer;
using testing::MainFixture;

// GoogleTest makes a new fixture object for each test, so each test begins with an empty folder of
// its own. Within one test the files stay from one start or exit to the next.
class StartupExit : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  SettingsPaths paths() const { return {path("velmora.ini"), path("stamp.dat")}; }
  // The file is opened without the Text flag, so the CR LF pairs reach the disk as given. It is
  // closed, and so flushed, when the function returns and before a start reads it.
  void writeSettings(const QByteArray& text) const {
    QFile file(path("velmora.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // A file that cannot be opened gives the same empty result as an empty file; use QFile::exists
  // where the difference matters.
  QByteArray readFile(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir;
};

void expectDefaults(const MainFixture& f) {
  // The left colour may be unset, and converting it to Colour then gives black. This check
  // therefore holds for both an unset colour and a stored black; isSet() tells them apart.
  EXPECT_EQ(Colour(f.state.leftColor), kBlack);
  EXPECT_EQ(f.state.rightColor, kWhite);
  EXPECT_EQ(f.state.shiftLeftColor, kRed);
  EXPECT_EQ(f.state.shiftRightColor, kBlue);
  EXPECT_EQ(f.surfaces.canvas.fillColour(), kBlack);
  EXPECT_EQ(f.surfaces.mirror.fillColour(), kBlack);
  EXPECT_EQ(f.surfaces.canvas.penWidth(), 1);
  EXPECT_EQ(f.surfaces.mirror.penWidth(), 1);
  EXPECT_EQ(f.controls.penWidthValue, 1);
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::Solid);
  EXPECT_EQ(f.controls.checkedFillStyle, 0);
  EXPECT_EQ(f.state.fillMode, 1);
  EXPECT_EQ(f.state.sprayThickness, 1);
  EXPECT_EQ(f.state.sprayDensity, 1);
  EXPECT_EQ(f.state.curveX, 0);
  EXPECT_EQ(f.state.curveY, 0);
  EXPECT_FALSE(f.state.stampOnDrag);
  EXPECT_EQ(f.controls.leftSwatch, kBlack);
  EXPECT_EQ(f.controls.fillSwatch, kBlack);
  EXPECT_EQ(f.controls.rightSwatch, kWhite);
  EXPECT_EQ(f.controls.shiftLeftSwatch, kRed);
  EXPECT_EQ(f.controls.shiftRightSwatch, kBlue);
}

TEST_F(StartupExit, WithoutSettingsFileEveryDefaultHolds) {
  MainFixture f;
  // An empty picture name starts the program without a picture from the command line.
  startUp(f.context, QString(), paths());
  expectDefaults(f);
  EXPECT_TRUE(f.surfaces.stampicon.isIcon());
  EXPECT_EQ(f.surfaces.stampicon.width(), 32);
  EXPECT_EQ(f.session.baseScaleWidth, 505);
  EXPECT_EQ(f.session.baseScaleHeight, 337);
}

// Named pipes in place of all three files: a plain open of one would wait for ever for a
// writer, and the window would never show.
TEST_F(StartupExit, PipesInPlaceOfTheFilesAreSkippedWithoutWaiting) {
  for (const char* name : {"velmora.ini", "stamp.dat", "picture.bmp"})
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QLatin1String(name))).constData(), 0600), 0);
  MainFixture f;
  startUp(f.context, path(QStringLiteral("picture.bmp")), paths());
  expectDefaults(f);
  EXPECT_EQ(f.surfaces.stampicon.width(), 32);
  EXPECT_EQ(f.session.baseScaleWidth, 505);
}

TEST_F(StartupExit, ExitThenStartRestoresEverySetting) {
  MainFixture before;
  startUp(before.context, QString(), paths());
  // Each value set from here on differs from its default, so a setting lost on the way shows up as
  // the default after the restart.
  before.state.curveX = 40;
  before.state.curveY = -3;
  before.state.fillMode = 0;
  before.state.pointX = 12.5f;
  before.state.pointY = 300;
  before.state.leftColor = 0x123456;
  before.state.rightColor = 0x654321;
  before.state.shiftLeftColor = 7;
  before.state.shiftRightColor = 0xFFFFFF;
  // Only the canvas gets the new fill colour and fill style here. The second start must give both
  // to the mirror as well, from the one saved value.
  before.surfaces.canvas.setFillColour(0x00FF00);
  before.controls.penWidthValue = 17;
  penWidthChanged(before.context);
  before.surfaces.canvas.setFillStyle(FillStyle::Cross);
  before.state.stampOnDrag = true;
  before.state.sprayThickness = 15;
  before.state.sprayDensity = 0;
  // No declines to save the picture, so no save dialog answer is needed. The settings are written
  // all the same.
  before.scripted.messageBox.answers = {MessageAnswer::No};
  ASSERT_EQ(runExit(before.context, paths()), ExitOutcome::Quit);

  MainFixture after;
  startUp(after.context, QString(), paths());
  EXPECT_EQ(after.state.curveX, 40);
  EXPECT_EQ(after.state.curveY, -3);
  EXPECT_EQ(after.state.fillMode, 0);
  EXPECT_EQ(float(after.state.pointX), 12.5f);
  EXPECT_EQ(float(after.state.pointY), 300.0f);
  EXPECT_EQ(Colour(after.state.leftColor), 0x123456u);
  EXPECT_EQ(after.controls.leftSwatch, 0x123456u);
  EXPECT_EQ(after.state.rightColor, 0x654321u);
  EXPECT_EQ(after.state.shiftLeftColor, 7u);
  EXPECT_EQ(after.state.shiftRightColor, 0xFFFFFFu);
  EXPECT_EQ(after.surfaces.canvas.fillColour(), 0x00FF00u);
  EXPECT_EQ(after.surfaces.mirror.fillColour(), 0x00FF00u);
  EXPECT_EQ(after.controls.fillSwatch, 0x00FF00u);
  EXPECT_EQ(after.surfaces.canvas.penWidth(), 17);
  EXPECT_EQ(after.surfaces.mirror.penWidth(), 17);
  EXPECT_EQ(after.controls.penWidthValue, 17);
  EXPECT_EQ(after.surfaces.canvas.fillStyle(), FillStyle::Cross);
  EXPECT_EQ(after.surfaces.mirror.fillStyle(), FillStyle::Cross);
  // The checked entry is the number of the fill style, and Cross is 6.
  EXPECT_EQ(after.controls.checkedFillStyle, 6);
  EXPECT_TRUE(after.state.stampOnDrag);
  EXPECT_EQ(after.state.sprayThickness, 15);
  EXPECT_EQ(after.state.sprayDensity, 0);
}

// A waiting text or picture fills the canvas transparent only while its outline follows the
// pointer; the style written and checked at the next start is the one the user chose.
TEST_F(StartupExit, ExitWhileAPlacementWaitsSavesTheUsersFillStyle) {
  const std::pair<const char*, void (*)(MainFixture&)> waits[] = {
      {"text", [](MainFixture& f) { beginTextPlacement(f.context, QStringLiteral("Hello")); }},
      {"picture",
       [](MainFixture& f) {
         f.scripted.clipboard.setPicture(testing::plainPicture(4, 3, kRed));
         paste(f.context);
       }},
  };
  // Both rounds share one folder, so the second starts with the Cross that the first saved. It
  // still tests the exit, since a wrongly written Transparent would replace that value.
  for (const auto& [name, startWaiting] : waits) {
    SCOPED_TRACE(name);
    MainFixture before;
    startUp(before.context, QString(), paths());
    chooseFillStyle(before.context, FillStyle::Cross);
    startWaiting(before);
    // Makes sure the placement really has changed the canvas's style; otherwise the checks after
    // the restart would pass without showing anything.
    ASSERT_EQ(before.surfaces.canvas.fillStyle(), FillStyle::Transparent);
    before.scripted.messageBox.answers = {MessageAnswer::No};
    ASSERT_EQ(runExit(before.context, paths()), ExitOutcome::Quit);

    MainFixture after;
    startUp(after.context, QString(), paths());
    EXPECT_EQ(after.surfaces.canvas.fillStyle(), FillStyle::Cross);
    EXPECT_EQ(after.controls.checkedFillStyle, int(FillStyle::Cross));
  }
}

TEST_F(StartupExit, AnUnsetLeftColourIsWrittenAsAnEmptyLineAndReadsBackAsBlack) {
  MainFixture before;
  startUp(before.context, QString(), paths());
  before.scripted.messageBox.answers = {MessageAnswer::No};
  ASSERT_EQ(runExit(before.context, paths()), ExitOutcome::Quit);
  const QByteArray text = readFile("velmora.ini");
  // The lines are, in order: curveX, curveY, fillMode, pointX, pointY, the left, right, shift-left
  // and shift-right colours, fill colour, pen width, fill style, stampOnDrag, spray thickness and
  // spray density. The fourth to sixth are empty because neither point nor the left colour is set.
  // Colours are decimal with red in the low byte, so red is 255 and blue 16711680.
  EXPECT_EQ(text, QByteArray("0\r\n0\r\n1\r\n\r\n\r\n\r\n16777215\r\n255\r\n16711680\r\n0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n"));

  MainFixture after;
  after.state.leftColor = 0x0000FF;  // proves the empty line is applied, not skipped
  applySettings(after.context, parseSettings(text));
  EXPECT_FALSE(after.state.leftColor.isSet());
  EXPECT_EQ(Colour(after.state.leftColor), kBlack);
  EXPECT_EQ(after.controls.leftSwatch, kBlack);
}

TEST_F(StartupExit, PartialAndGarbageFilesSetWhatTheyCanAndKeepTheRestAtDefaults) {
  // The second line is unreadable and keeps its default, while the third is empty and counts as a
  // value. Everything after the third line is missing and stays at its default.
  writeSettings("5\r\nabc\r\n\r\n");
  MainFixture f;
  startUp(f.context, QString(), paths());
  EXPECT_EQ(f.state.curveX, 5);
  EXPECT_EQ(f.state.curveY, 0);
  EXPECT_EQ(f.state.fillMode, 0);  // an empty line acts as 0
  EXPECT_EQ(f.state.rightColor, kWhite);
  EXPECT_EQ(f.state.sprayThickness, 1);
}

TEST_F(StartupExit, NumbersOutsideTheirKindAreIgnoredAndSprayKeepsAnyInt16) {
  // Each refused number breaks one rule: 40000 exceeds 32767, the largest 16-bit integer; 1e40 is
  // too large for a float; 16777216 is one more than the largest colour, 0xFFFFFF; and 3.5 is not
  // whole. A refused line does not disturb its neighbours: pointY still takes 4 after pointX is
  // refused.
  writeSettings("40000\r\n-7\r\n2\r\n1e40\r\n4\r\n16777216\r\n-1\r\n255\r\n3.5\r\n\r\n31\r\n9\r\n2\r\n99\r\n-4\r\n");
  MainFixture f;
  startUp(f.context, QString(), paths());
  EXPECT_EQ(f.state.curveX, 0);
  EXPECT_EQ(f.state.curveY, -7);
  EXPECT_EQ(f.state.fillMode, 1);
  EXPECT_FALSE(f.state.pointX.isSet());
  EXPECT_EQ(float(f.state.pointY), 4.0f);
  EXPECT_FALSE(f.state.leftColor.isSet());
  EXPECT_EQ(f.state.rightColor, kWhite);
  EXPECT_EQ(f.state.shiftLeftColor, 255u);
  EXPECT_EQ(f.state.shiftRightColor, kBlue);
  EXPECT_EQ(f.surfaces.canvas.fillColour(), kBlack);  // empty line: black
  EXPECT_EQ(f.surfaces.canvas.penWidth(), 1);
  EXPECT_EQ(f.controls.penWidthValue, 1);
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::Solid);
  EXPECT_EQ(f.controls.checkedFillStyle, 0);
  EXPECT_FALSE(f.state.stampOnDrag);
  EXPECT_EQ(f.state.sprayThickness, 99);
  EXPECT_EQ(f.state.sprayDensity, -4);
}

// Only the option window's sliders stop at 15 and 20; the settings themselves are any 16-bit
// integers, and a file edited by hand comes back from Exit as it went in.
TEST_F(StartupExit, HandEditedSprayValuesOutsideTheSlidersSurviveStartAndExit) {
  // This is what an exit with default settings writes, except for the last two lines. Comparing
  // the whole text afterwards also shows that the unset values come back as empty lines and not as
  // zeros.
  const QByteArray text("0\r\n0\r\n1\r\n\r\n\r\n\r\n16777215\r\n255\r\n16711680\r\n0\r\n1\r\n0\r\n0\r\n50\r\n-3\r\n");
  writeSettings(text);
  MainFixture f;
  startUp(f.context, QString(), paths());
  EXPECT_EQ(f.state.sprayThickness, 50);
  EXPECT_EQ(f.state.sprayDensity, -3);
  f.scripted.messageBox.answers = {MessageAnswer::No};
  ASSERT_EQ(runExit(f.context, paths()), ExitOutcome::Quit);
  EXPECT_EQ(readFile("velmora.ini"), text);
}

TEST_F(StartupExit, CommandLinePictureBecomesCanvasMirrorUndoAndBaseSize) {
  SKIP_WITHOUT_TESTDATA();
  const QString picture = test::testdataPath(QStringLiteral("bmpsuite/g/rgb24.bmp"));
  // The picture is also loaded directly, so the expected size and colours come from the file and
  // are not written into the test.
  const PictureLoad expected = loadPictureFile(picture);
  ASSERT_TRUE(expected.ok());
  MainFixture f;
  startUp(f.context, picture, paths());
  EXPECT_EQ(f.surfaces.canvas.width(), expected.picture.width());
  EXPECT_EQ(f.surfaces.mirror.height(), expected.picture.height());
  EXPECT_EQ(f.session.baseScaleWidth, float(expected.picture.width()));
  EXPECT_EQ(f.session.baseScaleHeight, float(expected.picture.height()));
  // The last sample needs a picture of at least 127 by 64 pixels, as row and column are used here
  // without a range check.
  for (const auto& [x, y] : {std::pair{0, 0}, {40, 20}, {126, 63}}) {
    const Colour want = colourFromPixel(expected.picture.pixels()->row(y)[x]);
    EXPECT_EQ(f.surfaces.canvas.readPoint(x, y), want);
    EXPECT_EQ(f.surfaces.mirror.readPoint(x, y), want);
    EXPECT_EQ(colourFromPixel(f.surfaces.undo.pixels()->row(y)[x]), want);
  }
}

TEST_F(StartupExit, AQuotedCommandLineNameIsTakenAsItStandsAndLeavesTheCanvasBlank) {
  MainFixture f;
  // The quotes stay part of the name, so no such file is found. That holds whether or not the test
  // data is present, so this test needs no skip.
  startUp(f.context, QLatin1Char('"') + test::testdataPath(QStringLiteral("bmpsuite/g/rgb24.bmp")) + QLatin1Char('"'), paths());
  EXPECT_EQ(f.surfaces.canvas.width(), kViewportWidth);
  EXPECT_EQ(f.surfaces.mirror.readPoint(10, 10), kWhite);
  EXPECT_TRUE(f.surfaces.undo.isEmpty());
}

TEST_F(StartupExit, StampFileRoundTripsAndAMissingOneKeepsTheBuiltInStamp) {
  MainFixture first;
  startUp(first.context, QString(), paths());
  // Taken after a start that found no stamp file, so it is the built-in stamp that the exit is
  // about to write.
  const Picture builtIn = first.surfaces.stampicon;
  first.scripted.messageBox.answers = {MessageAnswer::No};
  ASSERT_EQ(runExit(first.context, paths()), ExitOutcome::Quit);
  ASSERT_TRUE(QFile::exists(path("stamp.dat")));

  MainFixture second;
  startUp(second.context, QString(), paths());
  // Kind and width are asserted first because the loop below reads 32 pixels from each row.
  ASSERT_TRUE(second.surfaces.stampicon.isIcon());
  ASSERT_EQ(second.surfaces.stampicon.width(), 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(second.surfaces.stampicon.pixels()->row(y)[x], builtIn.pixels()->row(y)[x]) << x << "," << y;
}

// A "stamp.dat" over the stamp bound leaves the built-in stamp, quietly, and Exit leaves the
// user's file as it is rather than writing a huge stamp or the built-in one over it; a stamp
// chosen with OK is written as usual.
TEST_F(StartupExit, AStampFileOverTheBoundKeepsTheBuiltInStampAndIsNotWrittenOver) {
  // The file is a well-formed bitmap, so it is turned down for its size and not as damaged.
  ASSERT_TRUE(saveBitmapFile(testing::plainPicture(1025, 3, kBlue), path("stamp.dat")).ok());
  const QByteArray usersFile = readFile("stamp.dat");
  MainFixture f;
  const Picture builtIn = f.surfaces.stampicon;
  startUp(f.context, QString(), paths());
  EXPECT_TRUE(testing::samePixels(f.surfaces.stampicon, builtIn));
  EXPECT_TRUE(f.scripted.messageBox.warnings.empty());

  // Writing is called directly, without runExit, so that one running program can write twice with
  // a stamp choice in between and no question to answer.
  writeSettingsFiles(f.context, paths());
  EXPECT_EQ(readFile("stamp.dat"), usersFile);

  // The choice is what allows the next write to replace the user's file; the same call just before
  // left it alone.
  applyStampChoice(f.context, testing::plainPicture(5, 4, kRed), false);
  writeSettingsFiles(f.context, paths());
  const PictureLoad written = loadPictureFile(path("stamp.dat"));
  EXPECT_TRUE(testing::samePixels(written.picture, testing::plainPicture(5, 4, kRed)));
}

TEST_F(StartupExit, ExitLosesNothingWithoutTheUsersSay) {
  struct Case {
    const char* name;
    MessageAnswer answer;
    // No value means that the exit must end without needing an answer from the save dialog.
    std::optional<DialogAnswer> save;
    ExitOutcome outcome;
    bool filesWritten;
    bool warned;
    std::optional<bool> othersAgree = std::nullopt;  // none: no other window
  };
  const QString unwritable = path("no-such-folder/picture.bmp");
  // The cases stop the exit at each stage in turn: the question, the save dialog, the saving, then
  // the other windows. The settings files are written only when all of these let it go on. In the
  // last case the picture is saved first, yet the refusal still keeps the program open and both
  // files unwritten.
  const Case cases[] = {
      {"cancel", MessageAnswer::Cancel, std::nullopt, ExitOutcome::Stay, false, false},
      {"save dialog cancelled", MessageAnswer::Yes, DialogAnswer::cancel(), ExitOutcome::Stay, false, false},
      {"save fails", MessageAnswer::Yes, DialogAnswer::file(unwritable), ExitOutcome::Stay, false, true},
      {"saved", MessageAnswer::Yes, DialogAnswer::file(path("picture.bmp")), ExitOutcome::Quit, true, false},
      {"no", MessageAnswer::No, std::nullopt, ExitOutcome::Quit, true, false},
      {"cancel, another window open", MessageAnswer::Cancel, std::nullopt, ExitOutcome::Stay, false, false, true},
      {"no, another window refuses", MessageAnswer::No, std::nullopt, ExitOutcome::Stay, false, false, false},
      {"no, another window agrees", MessageAnswer::No, std::nullopt, ExitOutcome::Quit, true, false, true},
      {"saved, another window refuses", MessageAnswer::Yes, DialogAnswer::file(path("refused.bmp")),
       ExitOutcome::Stay, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so files left by an earlier case would make a later one look as
    // if it had written them.
    QFile::remove(path("velmora.ini"));
    QFile::remove(path("stamp.dat"));
    MainFixture f;
    f.scripted.messageBox.answers = {c.answer};
    if (c.save) f.scripted.dialog.answers = {*c.save};
    // The other windows are asked after the main question, and only when it let the exit go on.
    std::vector<std::size_t> othersAskedAfter;
    // Left empty when there is no other window, and runExit must accept it like that.
    std::function<bool()> othersMayClose;
    if (c.othersAgree) {
      othersMayClose = [&] {
        // Records how many questions had been shown by then: 1 means the main question came first.
        // One entry in the list also means the other windows were asked just once.
        othersAskedAfter.push_back(f.scripted.messageBox.questions.size());
        return *c.othersAgree;
      };
    }
    EXPECT_EQ(runExit(f.context, paths(), othersMayClose), c.outcome);
    // Among the cases with another window, only Cancel stops the exit earlier. A new case with
    // both a failing save and another window would need this condition extended.
    const bool othersAsked = c.othersAgree && c.answer != MessageAnswer::Cancel;
    EXPECT_EQ(othersAskedAfter, othersAsked ? std::vector<std::size_t>{1} : std::vector<std::size_t>{});
    ASSERT_EQ(f.scripted.messageBox.questions.size(), 1u);
    EXPECT_EQ(f.scripted.messageBox.questions[0].text, QStringLiteral("SAVE CHANGES?"));
    EXPECT_EQ(f.scripted.messageBox.questions[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(QFile::exists(path("velmora.ini")), c.filesWritten);
    EXPECT_EQ(QFile::exists(path("stamp.dat")), c.filesWritten);
    ASSERT_EQ(f.scripted.messageBox.warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_TRUE(f.scripted.messageBox.warnings[0].contains(unwritable));
    }
    if (c.save) {
      ASSERT_EQ(f.scripted.dialog.shown.size(), 1u);
      EXPECT_EQ(f.scripted.dialog.shown[0].filter, kPictureFileFilter);
      EXPECT_EQ(f.scripted.dialog.shown[0].filterIndex, 1);
    }
  }
  // The "saved" case wrote this picture, and the clean-up at the top of the loop leaves it in
  // place. Its width is that of the blank canvas the program started with.
  const PictureLoad saved = loadPictureFile(path("picture.bmp"));
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved.picture.width(), kViewportWidth);
}

}  // namespace
}  // namespace velmora
