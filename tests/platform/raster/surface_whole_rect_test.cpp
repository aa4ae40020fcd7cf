#include <gtest/gtest.h>

#include "platform/raster/drawing_surface.h"
#include "surface_art.h"

namespace velmora {
namespace {

using test::art;
using test::artOf;
using test::pictureOf;

TEST(SurfaceWholeRect, InvertFlipsTheColourBitsOfTheClippedRectangle) {
  DrawingSurface surface(4, 2);
  surface.setPicture(pictureOf({"#r..", "b..."}));
  EXPECT_EQ(surface.invertRect({-2, 0, 2, 5}), (PixelRect{0, 0, 2, 2}));
  EXPECT_EQ(artOf(surface), art({".?..", "?#.."}));
  EXPECT_EQ(surface.readPoint(1, 0), kRed ^ 0xFFFFFFu);
  EXPECT_EQ(surface.pixels().row(0)[1] >> 24, 0xFFu);
}

TEST(SurfaceWholeRect, MirrorsReverseTheColumnsOrRowsOfTheRectangle) {
  const Picture picture = pictureOf({"#rb.", "g#..", "..r#"});
  DrawingSurface horizontal(4, 3);
  horizontal.setPicture(picture);
  EXPECT_EQ(horizontal.mirrorHorizontally({1, 0, 9, 2}), (PixelRect{1, 0, 4, 2}));
  EXPECT_EQ(artOf(horizontal), art({"#.br", "g..#", "..r#"}));

  // A long row, reversed a block of pixels at a time.
  DrawingSurface wide(37, 1);
  for (int x = 0; x < 37; ++x) wide.filledBox(x, 0, x + 1, 1, Colour(x));
  wide.mirrorHorizontally({2, 0, 37, 1});
  for (int x = 2; x < 37; ++x) EXPECT_EQ(wide.readPoint(x, 0), Colour(38 - x)) << x;
  EXPECT_EQ(wide.readPoint(1, 0), Colour(1));

  DrawingSurface vertical(4, 3);
  vertical.setPicture(picture);
  EXPECT_EQ(vertical.mirrorVertically({0, 0, 3, 3}), (PixelRect{0, 0, 3, 3}));
  EXPECT_EQ(artOf(vertical), art({"..r.", "g#..", "#rb#"}));
}

// A surface whose pixels an earlier image still holds writes the change into a buffer of its
// own: the image keeps the old pixels, and the pixels around the rectangle come along unchanged.
TEST(SurfaceWholeRect, AnImageTakenBeforeKeepsItsPixels) {
  const Picture picture = pictureOf({"#rb.", "g#..", "..r#"});
  struct Case {
    const char* name;
    PixelRect (DrawingSurface::*change)(const PixelRect&);
    std::string expected;
  };
  const Case cases[] = {
      {"invert", &DrawingSurface::invertRect, art({"#rb.", "g.#.", ".#?#"})},
      {"horizontal", &DrawingSurface::mirrorHorizontally, art({"#rb.", "g.#.", ".r.#"})},
      {"vertical", &DrawingSurface::mirrorVertically, art({"#rb.", "g.r.", ".#.#"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingSurface surface(4, 3);
    surface.setPicture(picture);
    const Picture before = surface.image();
    EXPECT_EQ((surface.*c.change)({1, 1, 3, 3}), (PixelRect{1, 1, 3, 3}));
    EXPECT_EQ(artOf(surface), c.expected);
    EXPECT_EQ(artOf(*before.pixels()), art({"#rb.", "g#..", "..r#"}));
  }
}

}  // namespace
}  // namespace velmora
