/*
 * Checks what a surface does with its pixel memory: sharing it with snapshots, copying before a
 * write, collecting damage, and reading, resizing and clearing. image() hands out the surface's
 * own pixels, and a later write must copy them while a snapshot still holds them. Comparing row
 * addresses shows whether memory is shared, which comparing colours could not.
 */
#include <gtest/gtest.h>

#include "platform/raster/drawing_surface.h"
#include "surface_art.h"

namespace velmora {
namespace {

using test::art;
using test::artOf;

TEST(SurfaceImage, SnapshotKeepsItsPixelsWhileTheSurfaceGoesOn) {
  DrawingSurface surface(3, 2);
  const Picture before = surface.image();
  EXPECT_EQ(before.pixels()->row(0), surface.pixels().row(0)) << "taking an image copies nothing";
  surface.filledBox(0, 0, 2, 1);
  // The second snapshot shares the pixels again, so the next write has to copy once more.
  const Picture after = surface.image();
  surface.setPoint(2, 1);
  EXPECT_EQ(artOf(*before.pixels()), art({"...", "..."}));
  EXPECT_EQ(artOf(*after.pixels()), art({"##.", "..."}));
  EXPECT_EQ(artOf(surface), art({"##.", "..#"}));
}

TEST(SurfaceImage, WritesThatMissTheSurfaceLeaveThePixelsShared) {
  DrawingSurface surface(3, 2);
  const Picture snapshot = surface.image();
  surface.line(-9, -9, -1, -5);
  // Column 3 is the first one past the right edge. Each of these calls must find that it has
  // nothing to write before it asks for writable pixels.
  surface.setPoint(3, 0);
  surface.ellipse(5, 5, 9, 9);
  surface.invertRect({4, 0, 9, 2});
  EXPECT_EQ(surface.pixels().row(0), snapshot.pixels()->row(0));
}

TEST(SurfaceImage, UnsharedPixelsAreWrittenInPlace) {
  DrawingSurface surface(3, 2);
  const Pixel* pixels = surface.pixels().row(0);
  { const Picture released = surface.image(); }
  // The snapshot is gone by now, so the surface is the only holder and needs no copy.
  surface.setPoint(1, 1);
  EXPECT_EQ(surface.pixels().row(0), pixels);
}

// A picture 4096 pixels wide is held in bands of 16 rows: a write after a snapshot copies the
// band it lands in and leaves the others shared.
TEST(SurfaceImage, AWriteAfterASnapshotCopiesOnlyTheBandItTouches) {
  DrawingSurface surface(4096, 64);
  const Picture snapshot = surface.image();
  surface.setPoint(7, 20);
  // Row 20 lies in the band of rows 16 to 31. These rows include the last one before that band and
  // the first one after it.
  for (const int y : {0, 15, 32, 63}) EXPECT_EQ(surface.pixels().row(y), snapshot.pixels()->row(y)) << y;
  for (const int y : {16, 20, 31}) EXPECT_NE(surface.pixels().row(y), snapshot.pixels()->row(y)) << y;
  EXPECT_EQ(snapshot.pixels()->row(20)[7], pixelFromColour(kWhite));
  EXPECT_EQ(surface.pixels().row(20)[7], pixelFromColour(kBlack));
  // The copied band must also bring along the pixels that were not written.
  EXPECT_EQ(surface.pixels().row(21)[7], pixelFromColour(kWhite));
}

TEST(SurfaceDamage, CollectsTheChangedRectanglesUntilTaken) {
  DrawingSurface surface(20, 10);
  EXPECT_EQ(surface.takeDamage(), PixelRect{});
  surface.setPoint(2, 3);
  surface.line(5, 8, 7, 6);
  surface.setPoint(30, 3);  // off the surface: no damage
  // The point covers (2, 3) and the line columns 5 to 7 and rows 6 to 8, so their union ends at
  // the exclusive corner (8, 9). Taking the damage empties it.
  EXPECT_EQ(surface.takeDamage(), (PixelRect{2, 3, 8, 9}));
  EXPECT_EQ(surface.takeDamage(), PixelRect{});

  const PixelRect whole{0, 0, 20, 10};
  surface.clear();
  EXPECT_EQ(surface.takeDamage(), whole);
  surface.setPicture({});
  EXPECT_EQ(surface.takeDamage(), whole);
  surface.resize(8, 4);
  EXPECT_EQ(surface.takeDamage(), (PixelRect{0, 0, 8, 4}));
}

TEST(SurfaceReadPoint, ColourInsideNoColourOutside) {
  DrawingSurface surface(4, 3);
  surface.filledBox(1, 1, 2, 2, kRed);
  EXPECT_EQ(surface.readPoint(1, 1), kRed);
  EXPECT_EQ(surface.readPoint(1.4, 0.6), kRed);
  EXPECT_EQ(surface.readPoint(0, 0), kWhite);
  // Coordinates are rounded before the bounds test: -0.6 becomes row -1 and 2.51 becomes row 3,
  // both outside.
  for (const auto& [x, y] : {std::pair{-1.0, 0.0}, {4.0, 0.0}, {0.0, -0.6}, {0.0, 2.51}}) {
    EXPECT_EQ(surface.readPoint(x, y), kNoColour) << x << ", " << y;
  }
  surface.setScale(2, 1.5);  // 2 units across 4 pixels, 1.5 units down 3 pixels
  // Half a unit is 0.5 * 4 / 2 = 1 pixel across and 0.5 * 3 / 1.5 = 1 down, the red pixel. Two
  // units across is column 4, just outside.
  EXPECT_EQ(surface.readPoint(0.5, 0.5), kRed);
  EXPECT_EQ(surface.readPoint(2, 0), kNoColour);
}

TEST(SurfaceResize, KeepsTheTopLeftAndFillsNewPixelsWithTheBackground) {
  DrawingSurface surface(3, 2, kLightGrey);
  surface.filledBox(0, 0, 3, 2, kRed);
  // The black corner pixel would show a shift of the old contents.
  surface.setPoint(2, 1);
  surface.resize(4, 3);
  EXPECT_EQ(artOf(surface), art({"rrrg", "rr#g", "gggg"}));
  surface.resize(2, 1);
  EXPECT_EQ(artOf(surface), art({"rr"}));
}

TEST(SurfaceClear, PaintsTheBackgroundAndResetsTheTextPosition) {
  DrawingSurface surface(3, 2);
  surface.setPoint(1, 1);
  surface.setTextPosition(5, 7);
  // Setting the background colour is enough to clear the surface: the point disappears and the
  // text position returns to the origin.
  surface.setBackColour(kBlue);
  EXPECT_EQ(artOf(surface), art({"bbb", "bbb"}));
  EXPECT_EQ(surface.textX(), 0);
  EXPECT_EQ(surface.textY(), 0);
}

}  // namespace
}  // namespace velmora
