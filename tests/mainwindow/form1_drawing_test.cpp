/*
 * Sends mouse, wheel, key and menu input to a real main window and checks the drawing, zooming,
 * scrolling and undo that follow. Results are read at three places: the canvas surface, the mirror
 * surface and a grab of the canvas widget. The two surfaces agree once a stroke or command is
 * finished; during a line or shape drag the band is on the canvas alone, and the point marker
 * appears in the widget but on neither surface. Tests that need a certain picture put it on the
 * canvas before choosing a tool, since choosing one also takes the undo snapshot.
 */
#include <functional>

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "platform/pictures/picture_file.h"
#include "platform/raster/pixel_format.h"
#include "support/canvas_pictures.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

// Red sits in the low byte: kLeft shows on screen as QColor(0xA0, 0, 0). The four values differ
// from one another, so a stroke drawn from the wrong slot is noticed.
constexpr Colour kLeft = 0x0000A0;
constexpr Colour kRight = 0x00A000;
constexpr Colour kShiftLeft = 0xA00000;
constexpr Colour kShiftRight = 0xA0A000;

// The real main window, started without settings files and shown offscreen.
class Form1Drawing : public ::testing::Test {
 protected:
  // No picture is opened here, so a test that does not open one draws on the white canvas the
  // window starts with.
  Form1Drawing() {
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.show();
  }

  MainContext& context() { return form.context(); }
  CanvasView* canvas() { return form.canvas(); }
  QAction* action(const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }
  ToolBar* toolBar() { return form.findChild<ToolBar*>(QStringLiteral("Toolbar1")); }
  void clickTool(int button) { QTest::mouseClick(toolBar()->button(button), Qt::LeftButton); }
  // A single move carries the pointer straight to the end, so a stroke without gaps depends on the
  // tool joining the points and not on many events.
  void drag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint from, QPoint to) {
    QTest::mousePress(canvas(), button, modifiers, from);
    QTest::mouseMove(canvas(), to);
    QTest::mouseRelease(canvas(), button, modifiers, to);
  }
  void openPicture(const Picture& picture) {
    testing::openOnCanvas(context(), picture);
    form.refresh();
  }
  // File > Open through the menu, with the picture written to a file for the dialog to name.
  void openFromFile(const Picture& picture) {
    const QString path = dir.filePath(QStringLiteral("opened.bmp"));
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // the old picture and fails at its own checks.
    ASSERT_TRUE(saveBitmapFile(picture, path).ok());
    // The answer has to be in place before the trigger, because the command asks the dialog while
    // trigger() is still running.
    scripted.dialog.answers = {testing::DialogAnswer::file(path)};
    action("mnuload")->trigger();
  }
  QScrollBar* scrollBar(const char* name) { return form.findChild<QScrollBar*>(QString::fromLatin1(name)); }
  // Compares the surfaces only; whether the widget has been resized or repainted needs a check of
  // its own.
  bool bothShow(const Picture& picture) {
    return testing::samePixels(context().surfaces.canvas.image(), picture) &&
           testing::samePixels(context().surfaces.mirror.image(), picture);
  }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

// Buttons count from 1 and tools from 0, and the order of the two differs: button 6 chooses tool
// 7, button 7 tool 9, button 8 tool 6 and button 9 tool 5. No button leads to tool 8.
TEST_F(Form1Drawing, ToolBarStacksElevenButtonsAndAClickChoosesByTheTable) {
  ASSERT_NE(toolBar(), nullptr);
  EXPECT_EQ(toolBar()->pos(), QPoint(0, 0));
  EXPECT_TRUE(toolBar()->button(1)->isChecked());
  constexpr int kExpected[] = {0, 1, 2, 3, 4, 7, 9, 6, 5, 10, 11};
  for (int button = 1; button <= kToolButtonCount; ++button) {
    SCOPED_TRACE(button);
    // The buttons touch without a gap: button 3 starts at row 46 and button 11 at row 230.
    EXPECT_EQ(toolBar()->button(button)->geometry(), QRect(0, 23 * (button - 1), 23, 23));
    clickTool(button);
    EXPECT_EQ(int(state.currentTool), kExpected[button - 1]);
    for (int other = 1; other <= kToolButtonCount; ++other)
      EXPECT_EQ(toolBar()->button(other)->isChecked(), other == button) << other;
  }
  // Clicking the pressed button again keeps it pressed.
  clickTool(11);
  EXPECT_TRUE(toolBar()->button(11)->isChecked());
}

TEST_F(Form1Drawing, EachButtonAndShiftCombinationDrawsInItsSlotColourOnBothSurfaces) {
  state.leftColor = kLeft;
  state.rightColor = kRight;
  state.shiftLeftColor = kShiftLeft;
  state.shiftRightColor = kShiftRight;
  // Shift selects the second pair of colours only when it is the sole modifier; together with Ctrl
  // or Alt the plain colour of the button is used. The order of the cases matters, as the middle
  // button depends on the press before it.
  struct Case {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    Colour colour;
  };
  // The middle button comes first: before any press it draws in the left colour; afterwards it
  // keeps the slot of the press before it.
  const Case cases[] = {
      {Qt::MiddleButton, Qt::NoModifier, kLeft},
      {Qt::LeftButton, Qt::NoModifier, kLeft},
      {Qt::RightButton, Qt::NoModifier, kRight},
      {Qt::LeftButton, Qt::ShiftModifier, kShiftLeft},
      {Qt::RightButton, Qt::ShiftModifier, kShiftRight},
      {Qt::MiddleButton, Qt::NoModifier, kShiftRight},
      {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, kLeft},
      {Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier, kRight},
  };
  clickTool(1);
  // Each case gets its own row, ten apart, so that no stroke covers another and the traced y names
  // the case: row 20 is the plain left button, row 30 the plain right one.
  int y = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(y);
    drag(c.button, c.modifiers, QPoint(10, y), QPoint(40, y));
    for (const int x : {10, 25, 40}) {
      EXPECT_EQ(context().surfaces.canvas.readPoint(x, y), c.colour) << x;
      EXPECT_EQ(context().surfaces.mirror.readPoint(x, y), c.colour) << x;
    }
    // The stroke includes its end point at column 40 and stops there, as the pen is one pixel
    // wide.
    EXPECT_EQ(context().surfaces.mirror.readPoint(41, y), kWhite);
    y += 10;
  }
  // What the widget shows is the canvas.
  EXPECT_EQ(canvas()->grab().toImage().pixel(25, 20), QColor(0xA0, 0, 0).rgb());
}

TEST_F(Form1Drawing, LineAndShapeBandsLeaveNoTraceAndTheReadOutFollows) {
  for (const int button : {2, 3, 6}) {
    SCOPED_TRACE(button);
    clickTool(button);
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // The first two points lie well outside the final box from (50, 50) to (90, 70), so pixels
    // left behind by an earlier band would not be hidden under the finished shape.
    for (const QPoint point : {QPoint(120, 90), QPoint(20, 130), QPoint(90, 70)}) QTest::mouseMove(canvas(), point);
    // The band has been drawn on the canvas only. After the release the shape is on both, and any
    // band pixel not taken back would keep the two different.
    EXPECT_FALSE(testing::samePixels(context().surfaces.canvas.image(), context().surfaces.mirror.image()));
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 70));
    EXPECT_TRUE(testing::samePixels(context().surfaces.canvas.image(), context().surfaces.mirror.image()));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("90"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("70"));
  }
}

// On white the band shows black, as the line left by the release does: what the user watches
// while dragging must be that whole line, its start included.
TEST_F(Form1Drawing, LineBandWhileDraggingIsTheWholeLineTheReleaseLeaves) {
  auto* widthBar = form.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
  clickTool(2);
  struct Case {
    int width;
    QPoint press, end;
    // Width 7 reaches 3 pixels to the left of the press point, so column 37 is checked for a start
    // at 40; width 4 reaches 2, giving 198 for 200. Width 1 has nothing behind the start, so the
    // press point itself is repeated.
    QPoint behindStart;  // on the round end, behind the press point
  };
  const Case cases[] = {
      {1, QPoint(20, 20), QPoint(60, 35), QPoint(20, 20)},
      {7, QPoint(40, 100), QPoint(120, 140), QPoint(37, 100)},
      {4, QPoint(200, 40), QPoint(200, 40), QPoint(198, 40)},  // dragged back to the press point
  };
  const QRgb black = QColor(Qt::black).rgb();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    widthBar->setValue(c.width);
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, c.press);
    // The detour draws one band that has to be removed again. It also makes the last case a real
    // drag, out to (230, 100) and back to (200, 40).
    for (const QPoint point : {c.press + QPoint(30, 60), c.end}) QTest::mouseMove(canvas(), point);
    const QImage band = canvas()->grab().toImage();
    EXPECT_EQ(band.pixel(c.press), black);
    EXPECT_EQ(band.pixel(c.behindStart), black);
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, c.end);
    EXPECT_TRUE(band == canvas()->grab().toImage());
  }
}

// Each arm of the cross runs from 8 pixels before the point to 8 after it, 3 pixels thick.
TEST_F(Form1Drawing, MultiLineMarkerArmsEndEightPixelsFromThePoint) {
  action("mnuselect")->trigger();
  QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
  // Around (60, 40) the long side is 8 + 1 + 8 = 17 pixels, columns 52 to 68, and the short side
  // covers rows 39 to 41. The other arm is the same with x and y exchanged.
  const QRect across(52, 39, 17, 3);
  const QRect down(59, 32, 3, 17);
  const QImage shown = canvas()->grab().toImage();
  const QRgb blue = QColor(0, 0, 255).rgb();
  const QRgb white = QColor(Qt::white).rgb();
  // The scanned square reaches 7 pixels beyond the end of every arm, so an arm that is too long is
  // caught as well as one too short.
  for (int y = 25; y < 56; ++y) {
    for (int x = 45; x < 76; ++x) {
      const QPoint point(x, y);
      // The conditional binds more loosely than ||, so a point in either arm is expected blue.
      EXPECT_EQ(shown.pixel(point), across.contains(point) || down.contains(point) ? blue : white)
          << x << "," << y;
    }
  }
}

TEST_F(Form1Drawing, SelectPointMovesTheMarkerOverTheCanvasWithoutTouchingThePicture) {
  const Picture before = context().surfaces.mirror.image();
  action("mnuselect")->trigger();
  QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
  EXPECT_EQ(float(state.pointX), 60.0f);
  EXPECT_EQ(float(state.pointY), 40.0f);
  EXPECT_TRUE(bothShow(before));
  // Undo becomes available although both surfaces still hold the same picture.
  EXPECT_TRUE(action("mnuundo")->isEnabled());
  for (int button = 1; button <= kToolButtonCount; ++button) EXPECT_FALSE(toolBar()->button(button)->isChecked());

  // Line2 and Line3 are blue bars over the canvas on screen only.
  const QImage shown = canvas()->grab().toImage();
  const QRgb blue = QColor(0, 0, 255).rgb();
  for (const QPoint point : {QPoint(60, 40), QPoint(53, 40), QPoint(67, 40), QPoint(60, 33), QPoint(60, 47)})
    EXPECT_EQ(shown.pixel(point), blue) << point.x() << "," << point.y();
  // The right arm ends at column 68, so column 72 already shows the untouched canvas.
  EXPECT_EQ(shown.pixel(72, 40), QColor(Qt::white).rgb());

  clickTool(1);
  EXPECT_EQ(canvas()->grab().toImage().pixel(60, 40), QColor(Qt::white).rgb());
}

TEST_F(Form1Drawing, PenWidthScrollBarSetsEverySurfaceAndRedrawsThePreview) {
  auto* bar = form.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
  EXPECT_EQ(bar->minimum(), 1);
  EXPECT_EQ(bar->maximum(), 30);
  // A reference, so the reads in the loop see the preview as redrawn for the current width.
  const DrawingSurface& preview = context().surfaces.penWidthPreview;
  for (int width = 1; width <= 30; ++width) {
    SCOPED_TRACE(width);
    bar->setValue(width);
    EXPECT_EQ(context().surfaces.canvas.penWidth(), width);
    EXPECT_EQ(context().surfaces.mirror.penWidth(), width);
    EXPECT_EQ(preview.penWidth(), width);
    // One line across the middle, exactly as thick as the pen.
    int thickness = 0;
    // Each comparison adds 1 or 0, which counts the rows of column 16 that have the pen colour.
    for (int y = 0; y < preview.height(); ++y) thickness += preview.readPoint(16, y) == preview.penColour();
    EXPECT_EQ(thickness, width);
    // Row 28 belongs to the line at every width, even 1, and the line runs over columns 0 to 32 in
    // full.
    EXPECT_EQ(preview.readPoint(0, 28), preview.penColour());
    EXPECT_EQ(preview.readPoint(32, 28), preview.penColour());
  }
  // The next stroke uses the width.
  clickTool(1);
  drag(Qt::LeftButton, Qt::NoModifier, QPoint(100, 100), QPoint(200, 100));
  // The loop has left the width at 30, about 15 pixels to each side of row 100: 14 away is still
  // black, 17 away is white again.
  EXPECT_EQ(context().surfaces.mirror.readPoint(150, 100 - 14), Colour(kBlack));
  EXPECT_EQ(context().surfaces.mirror.readPoint(150, 100 + 14), Colour(kBlack));
  EXPECT_EQ(context().surfaces.mirror.readPoint(150, 100 + 17), Colour(kWhite));
}

TEST_F(Form1Drawing, ZoomMenuScalesThePictureAndTheScrollBarsFollow) {
  const Picture picture = testing::patternPicture(100, 80);
  openPicture(picture);
  action("mnux2")->trigger();
  EXPECT_EQ(canvas()->size(), QSize(200, 160));
  // Each picture pixel becomes a block of 2 x 2, so halving with integer division finds the
  // source: (1, 1) comes from (0, 0), (2, 0) from (1, 0) and (137, 58) from (68, 29).
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {2, 0}, {199, 159}, {137, 58}})
    EXPECT_EQ(context().surfaces.mirror.readPoint(x, y), testing::patternColour(x / 2, y / 2)) << x << "," << y;
  action("mnux1")->trigger();
  EXPECT_EQ(canvas()->size(), QSize(100, 80));
  EXPECT_TRUE(bothShow(picture));

  auto* hScroll2 = form.findChild<QScrollBar*>(QStringLiteral("HScroll2"));
  auto* vScroll1 = form.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  openPicture(testing::plainPicture(101, 50, kWhite));
  action("mnux5")->trigger();  // 505 wide: exactly the viewport
  EXPECT_FALSE(hScroll2->isEnabled());
  // One pixel more than fits is enough to enable a bar: 2 x 253 = 506 against 505 columns, and 2 x
  // 169 = 338 against 337 rows, hence a maximum of 1 for both.
  openPicture(testing::plainPicture(253, 169, kWhite));
  action("mnux2")->trigger();  // 506 x 338
  EXPECT_TRUE(hScroll2->isEnabled());
  EXPECT_EQ(hScroll2->maximum(), 1);
  EXPECT_TRUE(vScroll1->isEnabled());
  EXPECT_EQ(vScroll1->maximum(), 1);
}

TEST_F(Form1Drawing, AFocusedScrollBarNamesItselfOnTheHelpLine) {
  openPicture(testing::plainPicture(600, 400, kWhite));  // a disabled bar takes no focus
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* help = form.findChild<QLabel*>(QStringLiteral("help"));
  for (const char* name : {"VScroll1", "HScroll2"}) {
    SCOPED_TRACE(name);
    // The line is emptied and the focus taken back to the form on each pass, so the text set by
    // the first bar cannot pass for that of the second.
    context().controls.help.clear();
    form.refresh();
    form.setFocus();
    form.findChild<QScrollBar*>(QString::fromLatin1(name))->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(help->text(), QStringLiteral("Scroll bar"));
  }
}

TEST_F(Form1Drawing, CtrlZAndRedoToggleBetweenTwoPictures) {
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  clickTool(1);
  const Picture blank = context().surfaces.mirror.image();
  drag(Qt::LeftButton, Qt::NoModifier, QPoint(5, 5), QPoint(60, 30));
  const Picture drawn = context().surfaces.mirror.image();
  EXPECT_TRUE(action("mnuundo")->isEnabled());

  // The second round shows that undoing after a redo works again, with just one of the two
  // commands enabled after each step.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(bothShow(blank));
    EXPECT_FALSE(action("mnuundo")->isEnabled());
    EXPECT_TRUE(action("mnuredo")->isEnabled());
    action("mnuredo")->trigger();
    EXPECT_TRUE(bothShow(drawn));
    EXPECT_TRUE(action("mnuundo")->isEnabled());
    EXPECT_FALSE(action("mnuredo")->isEnabled());
  }
  EXPECT_EQ(canvas()->grab().toImage().pixel(5, 5), QColor(Qt::black).rgb());
}

// The pattern picture of the given size scaled up by a whole factor, as a zoom makes it.
Picture zoomedPattern(int factor, int width, int height) {
  auto pixels = PixelBuffer::create(factor * width, factor * height);
  // Built by plain integer division, independent of the zoom code under test: with factor 2,
  // columns 0 and 1 both come from picture column 0, columns 2 and 3 from column 1.
  for (int y = 0; y < factor * height; ++y)
    for (int x = 0; x < factor * width; ++x)
      pixels->writableRow(y)[x] = pixelFromColour(testing::patternColour(x / factor, y / factor));
  return Picture::bitmap(std::move(pixels));
}

TEST_F(Form1Drawing, LeavingTheSelectToolKeepsWhatOpenOrZoomPutOnTheCanvas) {
  const Picture opened = testing::plainPicture(150, 40, kShiftLeft);
  const struct {
    const char* name;
    // Stored as a callable because it must run later, after the loop has opened a new pattern
    // picture and chosen button 10.
    std::function<void()> command;
    Picture expected;
  } cases[] = {
      {"Open", [&] { openFromFile(opened); }, opened},
      {"X2", [&] { action("mnux2")->trigger(); }, zoomedPattern(2, 100, 80)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openPicture(testing::patternPicture(100, 80));
    clickTool(10);
    c.command();
    clickTool(1);
    // Choosing button 1 must not bring back the 100 x 80 pattern that was there when button 10 was
    // chosen.
    EXPECT_TRUE(bothShow(c.expected));
    EXPECT_EQ(canvas()->size(), QSize(c.expected.width(), c.expected.height()));
  }
}

TEST_F(Form1Drawing, ACanvasScrolledToItsEndsComesBackWhenTheBarsCloseOrAPictureIsOpened) {
  const struct {
    const char* name;
    std::function<void()> command;
    // A 200 x 150 picture fits the viewport of 505 x 337, which closes both bars; the opened one
    // of 700 x 500 exceeds it both ways.
    bool barsEnabled;
  } cases[] = {
      {"X1", [&] { action("mnux1")->trigger(); }, false},
      {"Undo", [&] { action("mnuundo")->trigger(); }, false},
      // The zoom is a change not yet saved: Open asks first.
      {"Open",
       [&] {
         scripted.messageBox.answers = {MessageAnswer::No};
         openFromFile(testing::plainPicture(700, 500, kRight));
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openPicture(testing::patternPicture(200, 150));
    clickTool(1);  // the undo snapshot: the picture at X1
    action("mnux3")->trigger();
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));  // enables Undo
    // At X3 the canvas is 600 x 450, so the ends are 600 - 505 = 95 and 450 - 337 = 113 pixels
    // away.
    for (QScrollBar* bar : {scrollBar("HScroll2"), scrollBar("VScroll1")}) bar->setValue(bar->maximum());
    ASSERT_EQ(canvas()->pos(), QPoint(-95, -113));

    c.command();
    EXPECT_EQ(canvas()->pos(), QPoint(0, 0));
    for (QScrollBar* bar : {scrollBar("HScroll2"), scrollBar("VScroll1")}) {
      SCOPED_TRACE(bar->objectName().toStdString());
      EXPECT_EQ(bar->isEnabled(), c.barsEnabled);
      EXPECT_EQ(bar->value(), bar->minimum());
    }
  }
}

void turnWheel(QWidget* widget, QPoint angle, Qt::KeyboardModifiers modifiers) {
  const QPointF inside(10, 10);
  // The pixel delta is left empty, so only the angle can drive the scrolling; 120 units make one
  // notch. sendEvent() delivers straight to the widget and returns when it has been handled, so
  // the event may live on the stack.
  QWheelEvent event(inside, widget->mapToGlobal(inside), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(widget, &event);
}

TEST_F(Form1Drawing, TheWheelOverTheCanvasScrollsItATenthOfTheViewportANotch) {
  openPicture(testing::patternPicture(1000, 800));  // bar maxima 495 and 463
  // Each row starts where the one before it ended, so their order matters. A notch is 337 / 10 =
  // 33 rows or 505 / 10 = 50 columns, rounded down: the bar goes 1, 34, 100, then back to 67.
  // Twenty notches would reach 67 + 660 = 727 and are held at 463. A bar returned to 1 leaves the
  // canvas at -1, not at its starting 0.
  const struct {
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    QPoint bars;  // the values of HScroll2 and VScroll1, which start at 1 with the canvas at 0
    QPoint canvasAt;
  } turns[] = {
      {{0, -120}, Qt::NoModifier, {1, 34}, {0, -34}},          // a notch down moves 33
      {{0, -240}, Qt::NoModifier, {1, 100}, {0, -100}},        // two at once
      {{0, 120}, Qt::NoModifier, {1, 67}, {0, -67}},           // back up
      {{0, -120}, Qt::ShiftModifier, {51, 67}, {-51, -67}},    // Shift turns it sideways: 50
      {{-120, 0}, Qt::NoModifier, {101, 67}, {-101, -67}},     // a tilt, or Shift already turned by the system
      {{0, -2400}, Qt::NoModifier, {101, 463}, {-101, -463}},  // stops at the end
      {{0, 2400}, Qt::ShiftModifier, {1, 463}, {-1, -463}},    // and at the start
  };
  for (const auto& turn : turns) {
    SCOPED_TRACE(::testing::PrintToString(std::pair{turn.angle.x(), turn.angle.y()}));
    turnWheel(canvas(), turn.angle, turn.modifiers);
    EXPECT_EQ(canvas()->pos(), turn.canvasAt);
    EXPECT_EQ(scrollBar("HScroll2")->value(), turn.bars.x());
    EXPECT_EQ(scrollBar("VScroll1")->value(), turn.bars.y());
  }
  // The bars' own arrows keep their step of one pixel.
  EXPECT_EQ(scrollBar("VScroll1")->singleStep(), 1);

  openPicture(testing::patternPicture(300, 200));  // both bars closed
  turnWheel(canvas(), {0, -120}, Qt::NoModifier);
  EXPECT_EQ(canvas()->pos(), QPoint(0, 0));
}

}  // namespace
}  // namespace velmora
