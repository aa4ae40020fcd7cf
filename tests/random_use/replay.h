#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "random_use/program_under_use.h"
#include "random_use/use_event.h"

namespace velmora::random_use {

// What playing a list of events on a fresh program came to: the first fault and the index of
// its event, with what the dialogs and boxes answered during each event played.
struct Replay {
  std::optional<Fault> fault;
  std::size_t faultAt = 0;
  std::vector<QStringList> answers;
};

Replay replay(const UseEvents& events);

// The shortest list found within the time allowed that still ends in a fault of the same kind:
// first the shortest tail that does, then chunks of ever smaller size left out while it still
// does (delta debugging).
UseEvents shrink(UseEvents events, Fault::Kind kind, double secondsAllowed);

}  // namespace velmora::random_use
