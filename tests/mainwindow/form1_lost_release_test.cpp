#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "support/canvas_pictures.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

constexpr int kFreehandButton = 1;
constexpr int kLineButton = 2;
constexpr int kCircleButton = 3;
constexpr int kSprayButton = 4;
constexpr int kBoxButton = 6;
constexpr int kTextButton = 7;
constexpr int kSelectButton = 10;

// The real main window. The text tool's input box is modal: on a desktop it takes the release of
// the press that opened it, so the canvas sees the press and never its release. The events here
// are made by hand, because QTest would remember the button it pressed and report it on moves.
class Form1LostRelease : public ::testing::Test {
 protected:
  Form1LostRelease() {
    // Numbers for any spray that runs, so that a spray drawing where it must not fails the test
    // rather than running out of numbers.
    scripted.random.values = {0.25, 0.75};
    scripted.random.cycle = true;
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.show();
  }

  MainContext& context() { return form.context(); }
  void clickTool(int button) {
    QTest::mouseClick(form.findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(button), Qt::LeftButton);
  }
  void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons down) {
    QWidget* canvas = form.canvas();
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, down, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
  }
  // A press whose release the input box takes.
  void pressAnswering(const QString& answer, QPoint at) {
    scripted.inputBox.answers.push_back(answer);
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  }
  void moveWithNoButton(QPoint to) { send(QEvent::MouseMove, to, Qt::NoButton, Qt::NoButton); }
  bool canvasShowsTheMirror() {
    return testing::samePixels(context().surfaces.canvas.image(), context().surfaces.mirror.image());
  }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
  const Picture blank = testing::plainPicture(kViewportWidth, kViewportHeight, kWhite);
};

// Whichever tool is chosen after the box, and whether the first plain move comes before the
// choice or after it, moves with no button down draw nothing: no stroke, spray, band or select
// rectangle. A text given in the box waits and follows the pointer as it should.
TEST_F(Form1LostRelease, AfterTheInputBoxTookTheReleasePlainMovesDrawNothingWithAnyTool) {
  const struct {
    const char* name;
    int button;
  } tools[] = {{"freehand", kFreehandButton}, {"line", kLineButton}, {"circle", kCircleButton},
               {"spray", kSprayButton},       {"box", kBoxButton},   {"select", kSelectButton}};
  for (const auto& tool : tools) {
    for (const QString& answer : {QString(), QStringLiteral("Hi")}) {
      for (const bool moveFirst : {false, true}) {
        SCOPED_TRACE(::testing::Message() << tool.name << " answer \"" << answer.toStdString() << "\""
                                          << (moveFirst ? ", a move before the tool is chosen" : ""));
        clickTool(kFreehandButton);  // leaves the tool of the case before
        testing::openOnCanvas(context(), blank);
        form.refresh();
        clickTool(kTextButton);
        pressAnswering(answer, QPoint(30, 30));
        if (moveFirst) moveWithNoButton(QPoint(35, 32));
        clickTool(tool.button);
        for (const QPoint point : {QPoint(80, 60), QPoint(200, 40), QPoint(150, 200), QPoint(60, 220)})
          moveWithNoButton(point);

        EXPECT_EQ(context().state.buttonHeld, 0);
        EXPECT_TRUE(testing::samePixels(context().surfaces.mirror.image(), blank));
        if (answer.isEmpty()) {
          EXPECT_TRUE(testing::samePixels(context().surfaces.canvas.image(), blank));
        } else {
          EXPECT_TRUE(context().session.textPending);
          // Placing the text draws it on both surfaces; anything else left on the canvas shows.
          QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 220));
          EXPECT_FALSE(testing::samePixels(context().surfaces.mirror.image(), blank));
          EXPECT_TRUE(canvasShowsTheMirror());
        }
      }
    }
  }
}

// The press ended as lost leaves the tools working as before: the next real drag with the line
// tool draws its line, and a release that comes late commits nothing.
TEST_F(Form1LostRelease, TheNextDragDrawsAndALateReleaseCommitsNothing) {
  clickTool(kTextButton);
  pressAnswering(QString(), QPoint(30, 30));
  clickTool(kLineButton);
  moveWithNoButton(QPoint(100, 100));
  send(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(testing::samePixels(context().surfaces.mirror.image(), blank));
  EXPECT_TRUE(canvasShowsTheMirror());

  QTest::mousePress(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
  QTest::mouseMove(form.canvas(), QPoint(90, 50));
  QTest::mouseRelease(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 50));
  EXPECT_NE(context().surfaces.mirror.readPoint(60, 50), kWhite);
  EXPECT_TRUE(canvasShowsTheMirror());
}

}  // namespace
}  // namespace velmora
