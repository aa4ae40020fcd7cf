#include <gtest/gtest.h>

#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

using testing::MainFixture;

constexpr int kMiddleButton = 4;

// Stamping on drag goes by the buttons the move reports, not by the press the canvas saw: a
// button held down from outside the canvas stamps, a release lost outside it does not.
TEST(StampTool, DragStampingFollowsTheButtonsOfTheMoveAndTheStampingOption) {
  const struct {
    const char* what;
    int buttons;
    std::uint8_t buttonHeld;
    bool stampOnDrag;
    bool stamps;
  } cases[] = {
      {"a button down, no press seen", kMiddleButton, 0, true, true},
      {"no button down, press not released", 0, 1, true, false},
      {"a button down, stamping on drag off", 1, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MainFixture f;
    testing::openOnCanvas(f.context, testing::plainPicture(60, 60, kWhite));
    f.surfaces.stampicon = testing::plainPicture(3, 3, kRed);
    f.state.currentTool = ToolCode::Stamp;
    f.state.stampOnDrag = c.stampOnDrag;
    f.state.buttonHeld = c.buttonHeld;
    canvasMove(f.context, {c.buttons, 0, 20, 30});
    EXPECT_EQ(f.surfaces.canvas.readPoint(22, 32), c.stamps ? kRed : kWhite);
    EXPECT_EQ(f.surfaces.mirror.readPoint(22, 32), c.stamps ? kRed : kWhite);
  }
}

TEST(StampTool, AnEmptyStampLeavesThePictureAsItWas) {
  MainFixture f;
  testing::openOnCanvas(f.context, testing::patternPicture(40, 40));
  const Picture before = f.surfaces.mirror.image();
  f.surfaces.stampicon = Picture();
  f.state.currentTool = ToolCode::Stamp;
  f.state.stampOnDrag = true;
  canvasPress(f.context, {1, 0, 5, 5});
  canvasMove(f.context, {1, 0, 9, 9});
  canvasRelease(f.context, {1, 0, 9, 9});
  EXPECT_TRUE(testing::samePixels(f.surfaces.mirror.image(), before));
  EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), before));
}

}  // namespace
}  // namespace velmora
