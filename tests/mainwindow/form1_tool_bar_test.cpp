/*
 * Checks how the tool bar turns a pointer height into a help text or, on a right press, into a
 * menu item. The fixture builds mouse events at exact heights, sends them to the widget found
 * there, and logs the name of each triggered action. Tables then walk the row borders, where help
 * and right presses follow different rules: a row's end heights show its help but open nothing.
 * The remaining tests use simulated pointer and key input, and compare a right press with the
 * matching shortcut.
 */
#include <QToolButton>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

// The real main window; mouse events reach the tool bar at heights given in 1/1440 inch, as
// fine as the pointer can place them.
class Form1ToolBar : public ::testing::Test {
 protected:
  Form1ToolBar() {
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.resize(800, 600);
    form.show();
    // Runs after startUp and connects the actions that exist by then; each one adds its object
    // name to the list when triggered.
    for (QAction* action : form.findChildren<QAction*>())
      QObject::connect(action, &QAction::triggered, [this, action] { triggered << action->objectName(); });
  }

  ToolBar* toolBar() { return form.findChild<ToolBar*>(QStringLiteral("Toolbar1")); }
  QString help() { return form.findChild<QLabel*>(QStringLiteral("help"))->text(); }
  // False both when no dialog of that name exists and when it exists but is hidden.
  bool windowShown(const char* name) {
    const auto* window = form.findChild<QDialog*>(QString::fromLatin1(name));
    return window && window->isVisible();
  }

  // A press or move over the bar at y twips from its top, sent to the widget under it.
  void sendAt(QEvent::Type type, Qt::MouseButton button, double twips) {
    // The height stays fractional, so 345 and 345.5 reach the bar as different positions.
    const QPointF inBar(5, twips / kTwipsPerPixel);
    // childAt takes whole pixels, hence the rounding down. It gives null where no child lies, and
    // then the bar itself gets the event.
    QWidget* target = toolBar()->childAt(QPoint(5, int(std::floor(inBar.y()))));
    if (!target) target = toolBar();
    // A widget expects positions relative to its own corner, so the target's offset within the bar
    // is subtracted.
    const QPointF local = inBar - QPointF(target->mapTo(toolBar(), QPoint(0, 0)));
    const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    // Delivered before the call returns, so a test can check the result at once without running
    // the event loop.
    QApplication::sendEvent(target, &event);
  }
  void moveTo(double twips) { sendAt(QEvent::MouseMove, Qt::NoButton, twips); }
  void rightPressAt(double twips) {
    sendAt(QEvent::MouseButtonPress, Qt::RightButton, twips);
    sendAt(QEvent::MouseButtonRelease, Qt::RightButton, twips);
  }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
  QStringList triggered;
};

TEST_F(Form1ToolBar, MovesShowTheHelpOfTheFirstRowHoldingTheHeight) {
  // Rows are 345 high and include both ends: the spray row, the fourth, runs from 1036 to 4 * 345
  // = 1380. A height such as 345.5 falls after one row's end and before the next row's start, and
  // empties the line.
  const struct {
    double y;
    const char* text;
  } cases[] = {
      {0, "Free drawing tool"},
      {345, "Free drawing tool"},
      {345.5, ""},  // between two rows
      {346, "Line tool"},
      {1035, "Circle tool"},
      {1036, "Spray tool. Right click for options."},
      {1380, "Spray tool. Right click for options."},
      {1381, "Retrieve color tool. Click any color on the drawing to get it."},
      {2070, "Box tool. Right click for options."},
      {2071, "Text tool. Right click for options."},
      {2760, "Multi line tool"},
      {2760.5, ""},
      {3105, "Flood fiil tool. Right click for options."},
      {3106, "Select tool"},
      {3450, "Select tool"},
      {3451, "Stamp Tool. Right Click for options"},
      {3794, "Stamp Tool. Right Click for options"},
  };
  for (const auto& c : cases) {
    moveTo(c.y);
    EXPECT_EQ(help(), QString::fromLatin1(c.text)) << c.y;
  }
}

TEST_F(Form1ToolBar, PointerMovesOverTheBarExplainAndOverTheBackgroundEmptyTheLine) {
  // Fills the help line first, so the empty text at the end must come from the move over the
  // background.
  QTest::mouseMove(toolBar()->button(4), QPoint(10, 10));
  EXPECT_EQ(help(), QStringLiteral("Spray tool. Right click for options."));
  const QPoint background(50, 300);
  // If a child covered this point it would not be background, so the test stops here.
  ASSERT_EQ(form.centralWidget()->childAt(background), nullptr);
  QTest::mouseMove(form.centralWidget(), background);
  EXPECT_EQ(help(), QString());
}

// A right press runs the menu item of the button's options, only strictly inside its range.
TEST_F(Form1ToolBar, RightPressesOpenTheOptionsOfTheirButtonStrictlyInsideItsRange) {
  // The spray options draw their sample with the random source.
  scripted.random.values = {0.25, 0.5, 0.75};
  scripted.random.cycle = true;
  // The text button's options are the font dialog; the user cancels it.
  scripted.dialog.answers = {testing::DialogAnswer::cancel()};
  // Only heights strictly between a row's ends count: 1036 and 1380 open nothing while 1200 opens
  // the spray options, and for the fill button 2761 fails where 2762 works. Heights over rows
  // without options, such as 100, also open nothing. Just one entry reaches the text button, so a
  // single queued dialog answer is enough.
  const struct {
    double y;
    const char* item;  // none: nothing opens
  } cases[] = {
      {1036, nullptr}, {1380, nullptr}, {1200, "mnuspraytool"}, {1725, nullptr}, {1726, "mnuboxtool"},
      {2070, nullptr}, {2071, "mnutexttool"}, {2415, nullptr}, {2761, nullptr}, {2762, "mnufilltool"},
      {3105, nullptr}, {3450, nullptr}, {3600, "mnustamptool"}, {100, nullptr}, {1500, nullptr},
      {2600, nullptr}, {3300, nullptr},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so the comparison sees only what this press triggered.
    triggered.clear();
    rightPressAt(c.y);
    // The whole list is compared, so a second action triggered by the same press would fail too.
    const QStringList expected = c.item ? QStringList{QString::fromLatin1(c.item)} : QStringList{};
    EXPECT_EQ(triggered.join(u' ').toStdString(), expected.join(u' ').toStdString()) << c.y;
  }
  // Both are still open after the whole table, so later presses did not close them.
  EXPECT_TRUE(windowShown("Form2"));
  EXPECT_TRUE(windowShown("filltyp"));
}

TEST_F(Form1ToolBar, RightPressOnTheTextButtonDoesWhatCtrlTDoes) {
  // The fixture only shows the window, but the Ctrl+T shortcut needs it to be active.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // One answer for the right press and one for the shortcut, since each opens the dialog.
  scripted.dialog.answers = {testing::DialogAnswer::cancel(), testing::DialogAnswer::cancel()};
  // Well inside the text row, which begins at 2071 and ends at 2415.
  rightPressAt(2200);
  QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
  // Stops here on a wrong count, because both entries are indexed below.
  ASSERT_EQ(scripted.dialog.shown.size(), 2u);
  EXPECT_EQ(scripted.dialog.shown[0].kind, testing::DialogKind::Font);
  EXPECT_EQ(scripted.dialog.shown[1].kind, testing::DialogKind::Font);
  EXPECT_EQ(scripted.dialog.shown[0].flags, scripted.dialog.shown[1].flags);
}

}  // namespace
}  // namespace velmora
