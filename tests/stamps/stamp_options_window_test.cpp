/*
 * Drives the stamp options window from opening to OK or close, and on to the next start of the
 * program. The window works on a copy of the settings: the preview and the check box take their
 * values from the surfaces and the state at opening, a library stamp or a picture file changes the
 * preview, and OK writes both back. Closing the window drops them. Dialogs, message boxes and
 * pointers are scripted, so the tests queue the answers before a click and read the recorded calls
 * after it.
 */
#include <QFile>
#include <QImage>

#include "platform/pictures/picture_file.h"
#include "platform/raster/pixel_format.h"
#include "stamp_windows_fixture.h"
#include "stamps/stamp_icons.h"
#include "support/canvas_pictures.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

using Target = testing::RecordingPointers::Call::Target;

class StampOptions : public testing::StampWindows {};

TEST_F(StampOptions, CtrlMOpensTheWindowModelessWithTheCurrentStampAndOption) {
  const Picture stamp = testing::patternPicture(40, 30);
  context().surfaces.stampicon = stamp;
  state.stampOnDrag = true;
  form.activateWindow();
  // A shortcut is delivered to the active window, so the key has to wait until the main window is
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_M, Qt::ControlModifier);

  ASSERT_TRUE(options()->isVisible());
  EXPECT_FALSE(options()->isModal());
  EXPECT_EQ(options()->windowTitle(), QStringLiteral("Stamp Tool Options"));
  EXPECT_EQ(action("mnustamptool")->text(), QStringLiteral("&Stamp Tool options"));
  const struct {
    const char* name;
    QRect place;
    const char* text;
  } buttons[] = {
      {"Command1", {136, 8, 153, 17}, "Load stamp from library"},
      {"Command3", {136, 32, 153, 17}, "Load stamp from picture"},
      {"Command2", {136, 80, 153, 25}, "OK"},
  };
  // The column may be wider than drawn up, to fit its captions in the font in use.
  const int column = optionsControl<QCheckBox>("Check1")->width();
  EXPECT_GE(column, 153);
  EXPECT_EQ(optionsControl<QCheckBox>("Check1")->geometry(), QRect(136, 56, column, 17));
  // The window grows by as much as the column does: a column of 160 makes it 293 + 160 - 153 = 300
  // wide.
  EXPECT_EQ(options()->width(), 293 + column - 153);
  for (const auto& b : buttons) {
    // Moves the right edge alone, so the buttons keep their corner and share the check box's
    // width.
    EXPECT_EQ(optionsControl(b.name)->geometry(), b.place.adjusted(0, 0, column - 153, 0)) << b.name;
    EXPECT_EQ(optionsControl(b.name)->text(), QString::fromLatin1(b.text)) << b.name;
  }
  EXPECT_EQ(optionsControl<QCheckBox>("Check1")->text(), QStringLiteral("Keep stamping on drag"));
  EXPECT_TRUE(optionsControl<QCheckBox>("Check1")->isChecked());
  EXPECT_EQ(preview()->geometry(), QRect(8, 8, 121, 97));

  // The preview shows the stamp at its own size from the top-left of its inside.
  ASSERT_TRUE(testing::samePixels(preview()->picture(), stamp));
  const QImage shown = preview()->grab().toImage();
  // The contents rectangle leaves out the frame of the box, so the stamp's pixel (0, 0) is found
  // at its corner.
  const QPoint inside = preview()->contentsRect().topLeft();
  for (const QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(17, 5)})
    EXPECT_EQ(QColor(shown.pixel(inside + p)), QColor(pixelFromColour(testing::patternColour(p.x(), p.y()))));
}

TEST_F(StampOptions, ALibraryStampThenTheCloseButtonLeavesTheStampAndTheNextOpeningStartsAgain) {
  // Neither the library click nor the tick may get past the window without OK, so this stamp must
  // still be there after the close and again in the next preview.
  const Picture before = context().surfaces.stampicon;
  openOptions();
  optionsControl<QCheckBox>("Check1")->setChecked(true);
  clickStamp(openLibrary(), 7);
  ASSERT_TRUE(testing::samePixels(preview()->picture(), libraryStamps()[7]));
  options()->close();

  EXPECT_TRUE(testing::samePixels(context().surfaces.stampicon, before));
  EXPECT_FALSE(state.stampOnDrag);
  openOptions();
  EXPECT_TRUE(testing::samePixels(preview()->picture(), before));
  EXPECT_FALSE(optionsControl<QCheckBox>("Check1")->isChecked());
}

TEST_F(StampOptions, OkSetsTheStampAndThePointerOnlyWhileTheStampToolIsActive) {
  // An icon becomes the canvas pointer itself, a bitmap gives the cross, and with another tool
  // active the pointer is left alone though the stamp is still set.
  const struct {
    const char* what;
    ToolCode tool;
    Picture stamp;
    std::vector<Target> pointerCalls;
  } cases[] = {
      {"icon, stamp tool", ToolCode::Stamp, libraryStamps()[3], {Target::CanvasIcon}},
      {"bitmap, stamp tool", ToolCode::Stamp, testing::plainPicture(8, 8, kBlue), {Target::Canvas}},
      {"icon, box tool", ToolCode::Box, libraryStamps()[3], {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state.currentTool = c.tool;
    openOptions();
    // Hands the picture over directly, without the library window, so that a plain bitmap can take
    // the same path as a library icon.
    options()->takeLibraryStamp(c.stamp);
    optionsControl<QCheckBox>("Check1")->setChecked(true);
    // Cleared after the window has opened, so that the calls counted below come from OK.
    scripted.pointers.calls.clear();
    click("Command2");

    EXPECT_FALSE(options()->isVisible());
    EXPECT_TRUE(testing::samePixels(context().surfaces.stampicon, c.stamp));
    // samePixels compares size and pixels but not the kind, and the kind decides which pointer is
    // used.
    EXPECT_EQ(context().surfaces.stampicon.kind(), c.stamp.kind());
    EXPECT_TRUE(state.stampOnDrag);
    EXPECT_EQ(state.currentTool, c.tool);
    std::vector<Target> targets;
    for (const auto& call : scripted.pointers.calls) targets.push_back(call.target);
    EXPECT_EQ(targets, c.pointerCalls);
    if (!targets.empty() && targets[0] == Target::Canvas) {
      EXPECT_EQ(scripted.pointers.calls[0].shape, PointerShape::Cross);
    }
    if (!targets.empty() && targets[0] == Target::CanvasIcon) {
      EXPECT_TRUE(testing::samePixels(scripted.pointers.calls[0].icon, c.stamp));
    }
    // Back to false, so that the next case shows OK setting it again and not a value left over.
    state.stampOnDrag = false;
  }
}

// Cancel keeps the preview; a file that fails keeps it too and the message names the file and
// the reason; the window's dialog keeps its own file name, apart from the main window's.
TEST_F(StampOptions, LoadFromPictureTakesTheFileAsItIsAndTellsWhyAFileFails) {
  // Larger than the 121 x 97 preview both ways, which the stamping at the end depends on.
  const QString bitmapPath = dir.filePath("stamp.bmp");
  ASSERT_TRUE(saveBitmapFile(testing::patternPicture(150, 120), bitmapPath).ok());
  const QString brokenPath = dir.filePath("broken.ico");
  {
    // The inner block closes the file, so its bytes are written out before the window tries to
    // read it.
    QFile broken(brokenPath);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
  }
  openOptions();
  // The picture that must survive both the cancelled dialog and the broken file.
  const Picture shownFirst = preview()->picture();

  scripted.dialog.answers = {testing::DialogAnswer::cancel()};
  click("Command3");
  EXPECT_TRUE(testing::samePixels(preview()->picture(), shownFirst));
  ASSERT_EQ(scripted.dialog.shown.size(), 1u);
  EXPECT_EQ(scripted.dialog.shown[0].kind, testing::DialogKind::Open);
  EXPECT_EQ(scripted.dialog.shown[0].filter, QStringLiteral("Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp"));

  scripted.dialog.answers = {testing::DialogAnswer::file(brokenPath)};
  click("Command3");
  EXPECT_TRUE(testing::samePixels(preview()->picture(), shownFirst));
  ASSERT_EQ(scripted.messageBox.warnings.size(), 1u);
  EXPECT_TRUE(scripted.messageBox.warnings[0].contains(brokenPath));

  scripted.dialog.answers = {testing::DialogAnswer::file(bitmapPath, 2)};
  click("Command3");
  EXPECT_EQ(preview()->picture().kind(), Picture::Kind::Bitmap);
  EXPECT_TRUE(testing::samePixels(preview()->picture(), testing::patternPicture(150, 120)));
  // The latest dialog started from the name chosen before it, although that file could not be
  // loaded.
  EXPECT_EQ(scripted.dialog.shown.back().fileName, brokenPath);
  EXPECT_TRUE(scripted.dialog.fileName.isEmpty());

  // Stamped whole, though the preview cuts it off.
  click("Command2");
  testing::openOnCanvas(context(), testing::plainPicture(300, 300, kWhite));
  state.currentTool = ToolCode::Stamp;
  canvasPress(context(), {1, 0, 0, 0});
  // The press at (0, 0) puts the stamp's corner there, so (149, 119) is its last pixel, one that
  // the preview cuts off.
  EXPECT_EQ(context().surfaces.mirror.readPoint(149, 119), testing::patternColour(149, 119));
}

// A stamp may be at most 1024 x 1024: a larger picture is refused, from its head where the head
// tells the size (BMP, PNG) and once decoded where it does not (JPEG), and the preview stays.
TEST_F(StampOptions, APictureOverTheStampBoundIsRefusedWithTheFileAndTheBound) {
  // The bound holds for each side and not for the area: 1025 x 1 is refused with far fewer pixels
  // than the accepted 1024 x 1024.
  const struct {
    const char* name;
    int width;
    int height;
    bool taken;
  } cases[] = {
      {"square.bmp", 1024, 1024, true}, {"wide.bmp", 1025, 1, false}, {"tall.png", 1, 1025, false},
      {"wide.jpg", 1025, 2, false},     {"tall.jpg", 3, 1024, true},
  };
  openOptions();
  for (const auto& c : cases) {
    const QString file = dir.filePath(QString::fromLatin1(c.name));
    QImage image(c.width, c.height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(file)) << c.name;
    // The window stays open through the loop, so the picture to keep is the one the previous cases
    // left, not the first one shown.
    const Picture before = preview()->picture();
    scripted.messageBox.warnings.clear();
    scripted.dialog.answers = {testing::DialogAnswer::file(file)};
    click("Command3");
    if (c.taken) {
      EXPECT_TRUE(scripted.messageBox.warnings.empty()) << c.name;
      // The width shows that the new picture arrived: square.bmp leaves 1024 in the preview, and
      // tall.jpg has to bring it to 3.
      EXPECT_EQ(preview()->picture().width(), c.width) << c.name;
      continue;
    }
    ASSERT_EQ(scripted.messageBox.warnings.size(), 1u) << c.name;
    EXPECT_TRUE(scripted.messageBox.warnings[0].contains(file)) << c.name;
    EXPECT_TRUE(scripted.messageBox.warnings[0].contains(QStringLiteral("stamps of up to 1024 x 1024 pixels")))
        << scripted.messageBox.warnings[0].toStdString();
    EXPECT_TRUE(testing::samePixels(preview()->picture(), before)) << c.name;
  }
}

TEST_F(StampOptions, TheStampAndTheDragOptionOutliveExitAndStart) {
  openOptions();
  clickStamp(openLibrary(), 12);
  optionsControl<QCheckBox>("Check1")->setChecked(true);
  click("Command2");
  scripted.messageBox.answers = {MessageAnswer::No};
  // The fixture gave the form an empty program end, so the test runs on after the exit.
  action("mnuexit")->trigger();

  // A second main window with fresh state and services shares nothing with the first but the
  // settings files, so what it knows of the stamp came from them.
  EditorState nextState;
  testing::ScriptedServices nextServices;
  Form1 next(nextState, nextServices.services());
  next.startUp(QString(), paths());
  EXPECT_TRUE(nextState.stampOnDrag);
  EXPECT_TRUE(next.context().surfaces.stampicon.isIcon());
  EXPECT_TRUE(testing::samePixels(next.context().surfaces.stampicon, libraryStamps()[12]));
}

}  // namespace
}  // namespace velmora
