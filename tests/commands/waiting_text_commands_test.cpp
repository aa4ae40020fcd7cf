#include <gtest/gtest.h>

#include "commands/clear_picture.h"
#include "commands/clipboard_commands.h"
#include "commands/flip_invert.h"
#include "support/pixel_compare.h"
#include "tools/canvas_input.h"
#include "tools/canvas_overlays.h"
#include "tools/text_test_support.h"

namespace velmora {
namespace {

// A waiting text's outline is on the canvas only. A command that gives the canvas a new picture,
// or changes it in place, must leave the outline where the next move takes it away; otherwise
// placing the text leaves an inverted frame behind.
TEST(CommandsWhileTextWaits, TheOutlineStaysWhereItWasAndPlacingLeavesNoFrame) {
  const struct {
    const char* name;
    void (*run)(MainContext&);
  } commands[] = {
      {"flip horizontal", flipHorizontal}, {"flip vertical", flipVertical}, {"invert", invertImage},
      {"clear", clearPicture},             {"copy", copySelection},         {"cut", cutSelection},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    testing::TextFixture f;
    beginTextPlacement(f.context, QStringLiteral("Wait"));
    canvasMove(f.context, {0, 0, 4, 6});
    // What copy and cut take, under the outline.
    f.session.anchorX = 0;
    f.session.anchorY = 0;
    f.session.lastX = 60;
    f.session.lastY = 40;
    command.run(f.context);
    canvasMove(f.context, {0, 0, 70, 30});
    canvasPress(f.context, {1, 0, 70, 30});
    canvasRelease(f.context, {1, 0, 70, 30});
    EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.pixels(), f.surfaces.mirror.pixels()));
  }
}

}  // namespace
}  // namespace velmora
