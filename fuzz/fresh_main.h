#pragma once

#include "support/main_fixture.h"

namespace velmora::fuzz {

// One set of main-window records for the whole run: making the surfaces costs far more than a
// start-up. Each call hands them back with everything start-up and exit touch as it was when
// first made, so an input behaves the same whatever ran before it.
testing::MainFixture& freshMain();

}  // namespace velmora::fuzz
