#include <gtest/gtest.h>

#include "commands/clipboard_commands.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "support/pixel_compare.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

// A pasted picture's outline is taken away by drawing it again inverted. The pen width and line
// style may change while the picture waits (the width bar, choosing the select tool); taken away
// with another pen than it was drawn with, the outline would leave part of itself behind.
TEST(PicturePlacement, TheOutlineLeavesNothingWhenThePenChangesWhileThePictureWaits) {
  const struct {
    const char* name;
    void (*change)(DrawingSurface&);
  } changes[] = {
      {"pen width", [](DrawingSurface& canvas) { canvas.setPenWidth(6); }},
      {"line style", [](DrawingSurface& canvas) { canvas.setLineStyle(LineStyle::Dotted); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    testing::MainFixture f;
    testing::openOnCanvas(f.context, testing::plainPicture(120, 80, kWhite));
    f.scripted.clipboard.setPicture(testing::plainPicture(20, 10, kRed));
    paste(f.context);
    canvasMove(f.context, {0, 0, 10, 10});
    change.change(f.surfaces.canvas);
    canvasMove(f.context, {0, 0, 50, 40});
    canvasPress(f.context, {1, 0, 50, 40});
    canvasRelease(f.context, {1, 0, 50, 40});
    EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.pixels(), f.surfaces.mirror.pixels()));
  }
}

}  // namespace
}  // namespace velmora
