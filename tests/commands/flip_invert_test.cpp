#include <gtest/gtest.h>

#include "commands/flip_invert.h"
#include "support/pixel_compare.h"
#include "tools/canvas_input.h"
#include "tools/text_placement.h"
#include "tools/text_test_support.h"

namespace velmora {
namespace {

// A waiting text's outline is on the canvas only. Flipped or inverted with the picture it would
// no longer be where the next move takes it away, and placing the text would leave a frame.
TEST(FlipInvertWhileTextWaits, TheOutlineStaysWhereItWasAndPlacingLeavesNoFrame) {
  for (const auto command : {flipHorizontal, flipVertical, invertImage}) {
    testing::TextFixture f;
    beginTextPlacement(f.context, QStringLiteral("Wait"));
    canvasMove(f.context, {0, 0, 4, 6});
    command(f.context);
    canvasMove(f.context, {0, 0, 70, 30});
    canvasPress(f.context, {1, 0, 70, 30});
    canvasRelease(f.context, {1, 0, 70, 30});
    EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.pixels(), f.surfaces.mirror.pixels()));
  }
}

}  // namespace
}  // namespace velmora
