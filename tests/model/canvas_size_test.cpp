/*
 * Sets pictures of chosen sizes as the canvas and checks that the mirror surface takes the same
 * size and the scroll bars follow. Each bar is judged apart by how far the picture outgrows the
 * viewport on its axis, and a second picture set on the same fixture shows what happens to a
 * canvas already scrolled.
 */
#include <gtest/gtest.h>

#include "model/canvas_size.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"

namespace velmora {
namespace {

struct BarCase {
  int width;
  int height;
  bool horizontalEnabled;
  int horizontalMaximum;
  bool verticalEnabled;
  int verticalMaximum;
};

TEST(CanvasSizeChanged, TheMirrorFollowsAndEachBarOpensOncePastTheViewport) {
  // The viewport is 505 x 337; a disabled bar keeps the maximum it had.
  const BarCase cases[] = {
      {505, 337, false, 1, false, 1},
      {506, 337, true, 1, false, 1},
      {505, 338, false, 1, true, 1},
      {1000, 400, true, 495, true, 63},
      {100, 80, false, 1, false, 1},
  };
  // A maximum is the overhang: 1000 - 505 = 495 across and 400 - 337 = 63 down. A fresh fixture
  // per case keeps one row's maximum from reaching the next.
  for (const BarCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::pair{c.width, c.height}));
    testing::MainFixture f;
    setCanvasPicture(f.context, testing::plainPicture(c.width, c.height, kWhite));
    EXPECT_EQ(f.surfaces.mirror.width(), c.width);
    EXPECT_EQ(f.surfaces.mirror.height(), c.height);
    EXPECT_EQ(f.controls.horizontalBar.enabled, c.horizontalEnabled);
    EXPECT_EQ(f.controls.horizontalBar.maximum, c.horizontalMaximum);
    EXPECT_EQ(f.controls.verticalBar.enabled, c.verticalEnabled);
    EXPECT_EQ(f.controls.verticalBar.maximum, c.verticalMaximum);
  }
}

TEST(CanvasSizeChanged, ABarPastItsNewMaximumComesDownAndMovesTheCanvas) {
  testing::MainFixture f;
  setCanvasPicture(f.context, testing::plainPicture(1000, 1000, kWhite));
  horizontalScrollChanged(f.context, 300);
  verticalScrollChanged(f.context, 20);
  // Across, 600 - 505 leaves 95, so the value 300 comes down to 95; the height of 300 fits within
  // 337 and closes the other bar.
  setCanvasPicture(f.context, testing::plainPicture(600, 300, kWhite));
  EXPECT_EQ(f.controls.horizontalBar.value, 95);
  EXPECT_EQ(f.controls.canvasLeft, -95);
  // A bar that closes goes back to its start and takes the canvas back to offset 0.
  EXPECT_FALSE(f.controls.verticalBar.enabled);
  EXPECT_EQ(f.controls.verticalBar.value, 1);
  EXPECT_EQ(f.controls.canvasTop, 0);
  EXPECT_EQ(f.surfaces.mirror.width(), 600);
  EXPECT_EQ(f.surfaces.mirror.height(), 300);
}

}  // namespace
}  // namespace velmora
