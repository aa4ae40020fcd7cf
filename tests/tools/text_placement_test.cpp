#include <gtest/gtest.h>

#include "tools/canvas_input.h"
#include "tools/canvas_overlays.h"
#include "tools/text_test_support.h"

namespace velmora {
namespace {

using testing::TextFixture;

void move(TextFixture& f, double x, double y) { canvasMove(f.context, {0, 0, x, y}); }
void click(TextFixture& f, double x, double y) {
  canvasPress(f.context, {1, 0, x, y});
  canvasRelease(f.context, {1, 0, x, y});
}

TEST(BeginTextPlacement, WaitsOffTheCanvasThenFollowsThePointerAndPrintsAtTheNextPress) {
  TextFixture f;
  const Picture plain = f.surfaces.mirror.image();
  f.surfaces.canvas.setFillStyle(FillStyle::Cross);

  beginTextPlacement(f.context, QStringLiteral("Paste"));
  EXPECT_TRUE(f.session.textPending);
  EXPECT_EQ(f.session.pendingText, QStringLiteral("Paste"));
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::Transparent);
  EXPECT_EQ(f.session.savedFillStyle, FillStyle::Cross);
  EXPECT_TRUE(f.canvasAndMirrorShow(plain)) << "no outline before the pointer moves";

  move(f, 30, 10);
  EXPECT_EQ(f.surfaces.canvas.readPoint(30, 10), testing::kTextBackground ^ 0xFFFFFF);
  EXPECT_TRUE(testing::samePixels(f.surfaces.mirror.image(), plain));
  move(f, 12, 20);
  click(f, 12, 20);

  EXPECT_FALSE(f.session.textPending);
  EXPECT_TRUE(f.canvasAndMirrorShow(f.withTextOnly(QStringLiteral("Paste"), 12, 20)));
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::Cross);
}

// The select tool keeps the picture it found when chosen and puts it back when left; a text
// placed in between must be in it.
TEST(BeginTextPlacement, TextPlacedWhileTheSelectToolIsCurrentStaysWhenTheToolIsLeft) {
  TextFixture f;
  toolBarClick(f.context, 10);
  beginTextPlacement(f.context, QStringLiteral("Kept"));
  move(f, 12, 20);
  click(f, 12, 20);
  toolBarClick(f.context, 1);
  EXPECT_TRUE(f.canvasAndMirrorShow(f.withTextOnly(QStringLiteral("Kept"), 12, 20)));
}

TEST(BeginTextPlacement, EmptyTextStartsNothing) {
  TextFixture f;
  beginTextPlacement(f.context, QString());
  EXPECT_FALSE(f.session.textPending);
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::Solid);
}

// A second placement before the first is placed must neither leave the first outline behind nor
// take the outline's transparent style for the user's own.
TEST(BeginTextPlacement, ASecondTextReplacesOneStillWaiting) {
  TextFixture f;
  beginTextPlacement(f.context, QStringLiteral("first"));
  move(f, 40, 5);
  beginTextPlacement(f.context, QStringLiteral("second"));
  EXPECT_EQ(f.session.savedFillStyle, FillStyle::Solid);
  move(f, 8, 30);
  click(f, 8, 30);
  EXPECT_TRUE(f.canvasAndMirrorShow(f.withTextOnly(QStringLiteral("second"), 8, 30)));
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::Solid);
}

}  // namespace
}  // namespace velmora
