#pragma once

#include <cstdint>

#include "random_use/program_under_use.h"
#include "random_use/use_event.h"
#include "support/random_services.h"

namespace velmora::random_use {

// Makes a user's next event from what the program shows now: presses where the canvas can be
// seen, drags of several moves that end in a release, commands, shortcuts and clicks in the
// windows that are open. The same seed makes the same events from the same program.
class EventMaker {
 public:
  explicit EventMaker(std::uint64_t seed) : dice_(seed) {}

  UseEvent next(ProgramUnderUse& program);

 private:
  UseEvent mainWindowEvent(ProgramUnderUse& program);
  UseEvent dragEvent(ProgramUnderUse& program);
  UseEvent canvasEvent(ProgramUnderUse& program, UseEvent::Kind kind, int margin);
  UseEvent windowEvent(ProgramUnderUse& program, QWidget* window);
  int modifiers();

  testing::Dice dice_;
};

}  // namespace velmora::random_use
