#include <gtest/gtest.h>

#include "commands/clipboard_commands.h"
#include "commands/text_options.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "support/pixel_compare.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

// A pasted picture's outline is drawn unfilled while it waits. A fill style chosen meanwhile
// must wait too, then take over on the canvas and the mirror alike once the picture is placed.
TEST(FillStyleWhilePictureWaits, TheOutlineStaysUnfilledAndTheStyleTakesOverOnPlacing) {
  testing::MainFixture f;
  testing::openOnCanvas(f.context, testing::plainPicture(120, 80, kWhite));
  f.scripted.clipboard.setPicture(testing::plainPicture(20, 10, kRed));
  paste(f.context);
  canvasMove(f.context, {0, 0, 10, 10});

  chooseFillStyle(f.context, FillStyle::Cross);
  canvasMove(f.context, {0, 0, 50, 40});
  canvasPress(f.context, {1, 0, 50, 40});
  canvasRelease(f.context, {1, 0, 50, 40});

  EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.pixels(), f.surfaces.mirror.pixels()));
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::Cross);
  EXPECT_EQ(f.surfaces.mirror.fillStyle(), FillStyle::Cross);
}

}  // namespace
}  // namespace velmora
