// A long run of random use of the real main window: tool-bar clicks, canvas presses, drags and
// releases, menu commands and their shortcuts, scroll bars and the windows the program opens,
// with dialogs answered at random. After every event the program must still keep its canvas
// and mirror alike and answer within a second for each million pixels of canvas (a zoomed
// canvas holds up to 36 million). A fault is played again from a fresh window and
// shortened before it is printed with the seed that made it.
//
// VELMORA_RANDOM_USE_SEED and VELMORA_RANDOM_USE_EVENTS choose the run;
// VELMORA_RANDOM_USE_SHRINK_SECONDS bounds the shortening.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>

#include <gtest/gtest.h>

#include "random_use/event_maker.h"
#include "random_use/event_watch.h"
#include "random_use/replay.h"

namespace velmora::random_use {
namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
  bool ok = false;
  const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : otherwise;
}

// The offscreen platform says so each time a window is raised or sized to its hints; over a
// long run that would bury everything else.
class OffscreenNoticesDropped {
 public:
  OffscreenNoticesDropped() : previous_(qInstallMessageHandler(drop)) {}
  ~OffscreenNoticesDropped() { qInstallMessageHandler(previous_); }

 private:
  static void drop(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support"))) qt_message_output(type, context, message);
  }

  QtMessageHandler previous_;
};

std::string report(std::uint64_t seed, std::size_t eventCount, const Fault& fault, const UseEvents& shortest) {
  const Replay played = replay(shortest);
  std::string text = "seed " + std::to_string(seed) + ", fault after event " + std::to_string(eventCount) +
                     ": " + fault.text + "\nplay it again with VELMORA_RANDOM_USE_SEED=" + std::to_string(seed) +
                     " VELMORA_RANDOM_USE_EVENTS=" + std::to_string(eventCount) + "\nshortest list found (" +
                     std::to_string(shortest.size()) + " events), from a fresh window with " +
                     "the 1000 x 1000 start picture:\n";
  for (std::size_t i = 0; i < shortest.size(); ++i) {
    text += "  " + std::to_string(i + 1) + ". " + describe(shortest[i]) + "\n";
    if (i < played.answers.size())
      for (const QString& answer : played.answers[i]) text += "       answered " + answer.toStdString() + "\n";
  }
  text += played.fault ? "which ends in: " + played.fault->text + "\n" : "which no longer fails when played alone\n";
  return text;
}

TEST(RandomUse, TheMainWindowKeepsItsCanvasAndMirrorAlikeAndAnswersEveryEventWithinASecondAMillionPixels) {
  const std::uint64_t seed = fromEnvironment("VELMORA_RANDOM_USE_SEED", 20261213);
  const std::size_t eventCount = fromEnvironment("VELMORA_RANDOM_USE_EVENTS", 50000);
  const double shrinkSeconds = double(fromEnvironment("VELMORA_RANDOM_USE_SHRINK_SECONDS", 300));

  const OffscreenNoticesDropped quiet;
  const auto started = std::chrono::steady_clock::now();
  ProgramUnderUse program;
  EventMaker maker(seed);
  UseEvents events;
  EventTime longest;
  const auto figures = [&](const char* what) {
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "random use: seed " << seed << ", " << events.size() << " events" << what << ", " << total << " s, "
              << double(events.size()) / total << " events/s, longest event " << longest.wallSeconds << " s ("
              << longest.processorSeconds << " s of processor time)" << std::endl;
  };
  {
    EventWatch watch(120);
    for (std::size_t i = 0; i < eventCount; ++i) {
      events.push_back(maker.next(program));
      watch.started("event " + std::to_string(i + 1) + " of seed " + std::to_string(seed) + ": " +
                    describe(events.back()));
      const EventTime time = program.play(events.back());
      watch.ended();
      longest.wallSeconds = std::max(longest.wallSeconds, time.wallSeconds);
      longest.processorSeconds = std::max(longest.processorSeconds, time.processorSeconds);
      if (const std::optional<Fault> fault = program.check(time)) {
        const UseEvents shortest = shrink(events, fault->kind, shrinkSeconds);
        FAIL() << report(seed, events.size(), *fault, shortest);
      }
      // A long run tells how far it is.
      if (events.size() % 100000 == 0 && events.size() < eventCount) figures(" so far");
    }
  }
  figures("");
}

}  // namespace
}  // namespace velmora::random_use
