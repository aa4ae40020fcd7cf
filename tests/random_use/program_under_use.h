#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QList>
#include <QTemporaryDir>

#include "mainwindow/form1.h"
#include "random_use/use_event.h"
#include "support/random_services.h"

class QAction;
class QWidget;

namespace velmora::random_use {

// How long an event took: on the wall clock, and of the processor's time, which on a machine
// shared with other jobs is the measure of the program's own work; and the most canvas pixels
// it had to work on, before or after it.
struct EventTime {
  double wallSeconds = 0;
  double processorSeconds = 0;
  double canvasPixels = 0;
};

// What a check found wrong after an event.
struct Fault {
  enum class Kind { CanvasSize, Pixels, Slow };
  Kind kind;
  std::string text;
};

// The real main window with random-answering services, in a folder of its own that holds the
// pictures the Open dialog can name, the saved files and the settings files, so that every
// start plays the same way. It plays events and checks what must hold after each.
class ProgramUnderUse {
 public:
  ProgramUnderUse();
  ~ProgramUnderUse();

  Form1& form() { return *form_; }
  testing::RandomServices& services() { return services_; }
  // The button held on the canvas since its press, or Qt::NoButton.
  int heldButton() const { return heldButton_; }

  // The items of the main window's menu tree and of another window's; each a command.
  QList<QAction*> menuCommands(QWidget* window) const;
  // The visible windows besides the main one.
  QList<QWidget*> otherWindows() const;
  // The children of a window a click can reach, in a fixed order.
  static QList<QWidget*> reachableChildren(QWidget* window);

  // Plays the event and lets the program handle what it posted, and tells how long that took. An
  // event that cannot happen now (a release with no press, a window that is not open) does
  // nothing, so that a shortened list stays playable. When the program ended, it is started
  // again, outside the time taken.
  EventTime play(const UseEvent& event);
  // What must hold between events, given how long the event took.
  std::optional<Fault> check(const EventTime& time);

 private:
  void start();
  void playOnCanvas(const UseEvent& event);
  void playElsewhere(const UseEvent& event);
  void playInWindow(const UseEvent& event);
  bool transientMarkMayShow() const;
  double canvasPixels() const;

  QTemporaryDir folder_;
  testing::RandomServices services_;
  std::unique_ptr<EditorState> state_;
  std::unique_ptr<Form1> form_;
  bool ended_ = false;
  int heldButton_ = 0;
  bool sprayDotsMayShow_ = false;
};

}  // namespace velmora::random_use
