#include <gtest/gtest.h>

#include <algorithm>

#include "platform/raster/drawing_surface.h"
#include "surface_art.h"

namespace velmora {
namespace {

using test::art;
using test::artOf;
using test::pictureOf;

TEST(SurfacePaintPicture, NaturalSizeAtThePositionClippedToTheSurface) {
  DrawingSurface surface(5, 3);
  EXPECT_EQ(surface.paintPicture(pictureOf({"#r", "bg"}), 3.5, 1.5), (PixelRect{4, 2, 5, 3}));
  surface.paintPicture(pictureOf({"#r", "bg"}), -1, 0);
  EXPECT_EQ(artOf(surface), art({"r....", "g....", "....#"}));
}

TEST(SurfacePaintPicture, ScalesByNearestNeighbour) {
  DrawingSurface zoomed(6, 4);
  EXPECT_EQ(zoomed.paintPicture(pictureOf({"#r", "bg"}), 0, 0, 6, 4), (PixelRect{0, 0, 6, 4}));
  EXPECT_EQ(artOf(zoomed), art({"###rrr", "###rrr", "bbbggg", "bbbggg"}));

  DrawingSurface shrunk(2, 1);
  shrunk.paintPicture(pictureOf({"#r.b"}), 0, 0, 2, 1);  // each pixel takes the source under its centre
  EXPECT_EQ(artOf(shrunk), art({"rb"}));
}

TEST(SurfacePaintPicture, NegativeSizeMirrorsExtendingLeftAndUp) {
  DrawingSurface surface(6, 3);
  EXPECT_EQ(surface.paintPicture(pictureOf({"#rb", "g.."}), 5, 3, -3, -2), (PixelRect{2, 1, 5, 3}));
  EXPECT_EQ(artOf(surface), art({"......", "....g.", "..br#."}));
}

TEST(SurfacePaintPicture, IconTransparentPixelsLeaveTheSurface) {
  DrawingSurface surface(4, 2, kLightGrey);
  surface.paintPicture(pictureOf({"# r", " b "}, true), 0, 0, 4, 2);
  EXPECT_EQ(artOf(surface), art({"#ggr", "gbbg"}));
}

TEST(SurfacePaintPicture, SourcePartAndDrawModeIgnored) {
  DrawingSurface surface(4, 2);
  surface.setDrawMode(DrawMode::Invert);
  surface.paintPicture(pictureOf({"####", "#rb#", "#gr#"}), 0, 0, 4, 2, 1, 1, 2, 2);
  EXPECT_EQ(artOf(surface), art({"rrbb", "ggrr"}));
}

TEST(SurfacePaintPicture, SurfaceImageOntoItselfShifted) {
  DrawingSurface surface(4, 1);
  surface.setPicture(pictureOf({"#rb."}));
  surface.paintPicture(surface.image(), 1, 0);
  EXPECT_EQ(artOf(surface), art({"##rb"}));
}

// A blit this large is shared among the cores; strips of it small enough for one are the yardstick.
// The picture's pixels are all different, so that any row or column taken from the wrong place
// shows, and the rows repeat, so that the copy of the row just made crosses where the cores meet.
TEST(SurfacePaintPicture, LargeBlitSharedAmongCoresMatchesOneDoneInStrips) {
  constexpr int kWidth = 1100, kHeight = 700, kStripRows = 100;
  auto source = PixelBuffer::create(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    Pixel* row = source->writableRow(y);
    for (int x = 0; x < kWidth; ++x) row[x] = kOpaque | Pixel(y * kWidth + x);
  }
  const Picture picture = Picture::bitmap(std::move(source));

  DrawingSurface whole(2 * kWidth, 3 * kHeight);
  whole.paintPicture(picture, 2 * kWidth, 0, -2 * kWidth, 3 * kHeight);  // mirrored left-right
  DrawingSurface strips(2 * kWidth, 3 * kHeight);
  for (int top = 0; top < kHeight; top += kStripRows) {
    strips.paintPicture(picture, 2 * kWidth, 3 * top, -2 * kWidth, 3 * kStripRows, 0, top, kWidth, kStripRows);
  }
  for (int y = 0; y < 3 * kHeight; ++y) {
    ASSERT_TRUE(std::equal(whole.pixels().row(y), whole.pixels().row(y) + 2 * kWidth, strips.pixels().row(y)))
        << "row " << y;
  }
}

TEST(SurfaceSetPicture, BackgroundThenPictureAtTheOrigin) {
  DrawingSurface surface(4, 3, kLightGrey);
  surface.setPicture(pictureOf({"#r", "b."}));
  EXPECT_EQ(artOf(surface), art({"#rgg", "b.gg", "gggg"}));
  surface.setPicture(pictureOf({" r", "b "}, true));
  EXPECT_EQ(artOf(surface), art({"grgg", "bggg", "gggg"}));
  surface.setPicture({});
  EXPECT_EQ(artOf(surface), art({"gggg", "gggg", "gggg"}));
}

TEST(SurfaceSetPicture, AutoSizeTakesThePicturesSizeAndSharesItsPixels) {
  DrawingSurface surface(4, 3);
  surface.setAutoSize(true);
  const Picture picture = pictureOf({"#r.", "b.#"});
  surface.setPicture(picture);
  EXPECT_EQ(surface.width(), 3);
  EXPECT_EQ(surface.height(), 2);
  EXPECT_EQ(surface.pixels().row(0), picture.pixels()->row(0));
  surface.setPoint(1, 1);  // copies before writing: the picture stays as it was
  EXPECT_EQ(artOf(*picture.pixels()), art({"#r.", "b.#"}));
  EXPECT_EQ(artOf(surface), art({"#r.", "b##"}));

  surface.setPicture({});  // an empty picture keeps the size
  EXPECT_EQ(surface.width(), 3);
}

TEST(SurfaceSetScaledPicture, TakesTheNewSizeWithBackgroundOnlyUnderTransparentPixels) {
  DrawingSurface surface(2, 2, kLightGrey);
  surface.setPicture(pictureOf({"#r", "b."}));
  const Picture before = surface.image();
  surface.setScaledPicture(surface.image(), 4, 3);  // its own pixels, which it must not overwrite
  EXPECT_EQ(artOf(surface), art({"##rr", "bb..", "bb.."}));
  EXPECT_EQ(artOf(*before.pixels()), art({"#r", "b."}));
  EXPECT_EQ(surface.takeDamage(), (PixelRect{0, 0, 4, 3}));

  surface.setScaledPicture(pictureOf({"# ", " r"}, true), 2, 2);
  EXPECT_EQ(artOf(surface), art({"#g", "gr"}));
  surface.setScaledPicture({}, 3, 1);
  EXPECT_EQ(artOf(surface), art({"ggg"}));
}

}  // namespace
}  // namespace velmora
