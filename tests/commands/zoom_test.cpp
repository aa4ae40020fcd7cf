/*
 * Checks zoom by opening a picture of known pixels, changing the factor and reading both surfaces
 * back. Factors count from the size at X1, kept in the session as the base, and not from the size
 * now showing. The mirror holds the committed picture, so zooming or repainting also removes marks
 * made on the canvas alone. The remaining tests cover the scroll bars, the refusal of an oversized
 * result and the order of pointer changes.
 */
#include <gtest/gtest.h>

#include "commands/zoom.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"

namespace velmora {
namespace {

using testing::MainFixture;
using testing::patternColour;
using testing::samePixels;

// Every canvas pixel of both surfaces is the picture pixel it was scaled from.
void expectBlocks(const MainFixture& f, int factor, int width, int height) {
  // Width and height are those of the picture at X1. With factor 2, columns 0 and 1 divide down to
  // picture column 0, and columns 2 and 3 to column 1. ASSERT stops at the first wrong pixel
  // instead of reporting thousands.
  for (const DrawingSurface* surface : {&f.surfaces.canvas, &f.surfaces.mirror}) {
    ASSERT_EQ(surface->width(), factor * width);
    ASSERT_EQ(surface->height(), factor * height);
    for (int y = 0; y < factor * height; ++y)
      for (int x = 0; x < factor * width; ++x)
        ASSERT_EQ(surface->readPoint(x, y), patternColour(x / factor, y / factor)) << x << "," << y;
  }
}

TEST(Zoom, X2MakesEveryPixelABlockAndX1GivesThePictureBackExactly) {
  MainFixture f;
  const Picture picture = testing::patternPicture(100, 80);
  testing::openOnCanvas(f.context, picture);

  zoom(f.context, 2);
  expectBlocks(f, 2, 100, 80);
  // The surfaces are now 200 x 160, but the base stays at the X1 size; otherwise the next factor
  // would multiply the enlarged size.
  EXPECT_EQ(f.session.baseScaleWidth, 100);
  EXPECT_EQ(f.session.baseScaleHeight, 80);

  zoom(f.context, 1);
  EXPECT_TRUE(samePixels(f.surfaces.canvas.image(), picture));
  EXPECT_TRUE(samePixels(f.surfaces.mirror.image(), picture));
}

TEST(Zoom, ScalesFromTheZoomOneSizeKeepingProportions) {
  MainFixture f;
  testing::openOnCanvas(f.context, testing::patternPicture(30, 20));
  zoom(f.context, 2);
  zoom(f.context, 4);  // stretches the X2 picture by two, not by four
  expectBlocks(f, 4, 30, 20);
  // From X4 to X3 the surfaces shrink from 120 x 80 to 90 x 60, and the blocks must again be even.
  zoom(f.context, 3);
  expectBlocks(f, 3, 30, 20);
}

TEST(Zoom, X1AtX1CommitsTheMirrorAndDropsMarksOnTheCanvasAlone) {
  MainFixture f;
  const Picture picture = testing::patternPicture(40, 30);
  testing::openOnCanvas(f.context, picture);
  // Inverting on the canvas alone leaves a mark the mirror lacks. Choosing the factor already in
  // force must still copy the mirror over it.
  f.surfaces.canvas.setDrawMode(DrawMode::Invert);
  f.surfaces.canvas.box(5, 5, 20, 20);

  zoom(f.context, 1);
  EXPECT_TRUE(samePixels(f.surfaces.canvas.image(), picture));
  EXPECT_TRUE(samePixels(f.surfaces.mirror.image(), picture));
}

TEST(Zoom, SetsUpTheScrollBarsForTheNewSize) {
  MainFixture f;
  testing::openOnCanvas(f.context, testing::plainPicture(101, 60, kWhite));
  zoom(f.context, 6);  // 606 x 360 in a 505 x 337 viewport
  EXPECT_TRUE(f.controls.horizontalBar.enabled);
  // The maximum is the part that does not fit: 606 - 505 = 101 across and 360 - 337 = 23 down.
  EXPECT_EQ(f.controls.horizontalBar.maximum, 101);
  EXPECT_TRUE(f.controls.verticalBar.enabled);
  EXPECT_EQ(f.controls.verticalBar.maximum, 23);

  zoom(f.context, 5);  // 505 x 300: exactly as wide as the viewport
  // Nothing overhangs at 505 - 505 = 0, so an exact fit disables the bar as a smaller picture
  // does.
  EXPECT_FALSE(f.controls.horizontalBar.enabled);
  EXPECT_FALSE(f.controls.verticalBar.enabled);
}

TEST(Zoom, PastThePictureLimitIsRefusedWithAMessageAndChangesNothing) {
  MainFixture f;
  const Picture picture = testing::plainPicture(20000, 2, kRed);
  testing::openOnCanvas(f.context, picture);
  // The result would have only 40000 x 4 = 160000 pixels, fewer than the 606 x 360 accepted above,
  // so the length of a side is what is refused.
  zoom(f.context, 2);
  ASSERT_EQ(f.scripted.messageBox.warnings.size(), 1u);
  EXPECT_TRUE(f.scripted.messageBox.warnings[0].contains(QStringLiteral("40000 x 4")));
  EXPECT_EQ(f.surfaces.canvas.width(), 20000);
  EXPECT_TRUE(samePixels(f.surfaces.mirror.image(), picture));
  // Not even the hourglass was shown: the size is checked before any work starts.
  EXPECT_TRUE(f.scripted.pointers.calls.empty());
}

TEST(Repaint, ShowsTheCommittedPictureAgainWithBusyPointers) {
  MainFixture f;
  const Picture picture = testing::patternPicture(40, 30);
  testing::openOnCanvas(f.context, picture);
  f.surfaces.canvas.filledBox(0, 0, 10, 10, kRed);

  repaintCanvas(f.context);
  EXPECT_TRUE(samePixels(f.surfaces.canvas.image(), picture));

  using Target = testing::RecordingPointers::Call::Target;
  const auto& calls = f.scripted.pointers.calls;
  // The pointers are set in pairs, application before canvas. The canvas ends with its own cross
  // and not the default shape.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].target, Target::Application);
  EXPECT_EQ(calls[0].shape, PointerShape::Hourglass);
  EXPECT_EQ(calls[1].target, Target::Canvas);
  EXPECT_EQ(calls[1].shape, PointerShape::Hourglass);
  EXPECT_EQ(calls[2].target, Target::Application);
  EXPECT_EQ(calls[2].shape, PointerShape::Default);
  EXPECT_EQ(calls[3].target, Target::Canvas);
  EXPECT_EQ(calls[3].shape, PointerShape::Cross);
}

}  // namespace
}  // namespace velmora
