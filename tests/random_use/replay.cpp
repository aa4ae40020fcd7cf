/*
 * Plays a list of events on a new ProgramUnderUse and cuts a failing list down by playing shorter
 * ones. replay() stops at the first fault; shrink() tries short tails, then leaves out chunks, and
 * keeps a candidate only when stillFails() sees a fault of the same kind again.
 */
#include "random_use/replay.h"

#include <algorithm>
#include <chrono>

namespace velmora::random_use {
namespace {

class Deadline {
 public:
  explicit Deadline(double seconds)
      : end_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(seconds))) {}
  bool passed() const { return std::chrono::steady_clock::now() > end_; }

 private:
  std::chrono::steady_clock::time_point end_;
};

// The events up to the one whose fault is of the kind, or nothing when none is.
std::optional<UseEvents> stillFails(const UseEvents& events, Fault::Kind kind) {
  const Replay played = replay(events);
  if (!played.fault || played.fault->kind != kind) return std::nullopt;
  // What follows the fault is not needed, and if it came earlier than before, the list shrinks
  // further.
  return UseEvents(events.begin(), events.begin() + std::ptrdiff_t(played.faultAt + 1));
}

}  // namespace

Replay replay(const UseEvents& events) {
  ProgramUnderUse program;
  Replay played;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const EventTime time = program.play(events[i]);
    played.answers.push_back(program.services().user.answers);
    played.fault = program.check(time);
    if (played.fault) {
      played.faultAt = i;
      break;
    }
  }
  return played;
}

UseEvents shrink(UseEvents events, Fault::Kind kind, double secondsAllowed) {
  const Deadline deadline(secondsAllowed);
  // Most faults need only the last few events: the tails are cheap to try.
  for (std::size_t tail = 8; tail < events.size() && !deadline.passed(); tail *= 4) {
    if (auto shorter = stillFails(UseEvents(events.end() - std::ptrdiff_t(tail), events.end()), kind)) {
      events = std::move(*shorter);
      break;
    }
  }
  std::size_t chunks = 2;
  while (events.size() > 1 && !deadline.passed()) {
    // With 40 events and 2 chunks, 20 are left out at a time; if neither half can go, 4 chunks of
    // 10 are tried. Dropping one leaves 30 events and 3 chunks, again of 10.
    const std::size_t size = std::max<std::size_t>(1, events.size() / chunks);
    bool dropped = false;
    for (std::size_t start = 0; start < events.size() && !deadline.passed(); start += size) {
      UseEvents rest(events.begin(), events.begin() + std::ptrdiff_t(start));
      rest.insert(rest.end(), events.begin() + std::ptrdiff_t(std::min(start + size, events.size())), events.end());
      if (auto shorter = stillFails(rest, kind)) {
        events = std::move(*shorter);
        dropped = true;
        break;
      }
    }
    if (dropped) {
      chunks = std::max<std::size_t>(2, chunks - 1);
    } else if (size == 1) {
      // Leaving out single events was the finest step, so there is no smaller size to go on to.
      break;
    } else {
      chunks = std::min(chunks * 2, events.size());
    }
  }
  return events;
}

}  // namespace velmora::random_use
