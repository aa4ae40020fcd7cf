#include <gtest/gtest.h>

#include <algorithm>

#include "platform/drawing_surface.h"
#include "surface_art.h"

namespace velmora {
namespace {

using test::art;
using test::artOf;
using test::pictureOf;

// A region that winds back on itself, so the fill has to turn round in both directions; the
// diagonal gap at the bottom right does not connect.
const Picture& maze() {
  static const Picture picture = pictureOf({
      "#########",
      "#.#.....#",
      "#.#.###.#",
      "#...#r#.#",
      "#####.#.#",
      "#r....#.#",
      "#######.#",
      "........#",
  });
  return picture;
}

TEST(SurfaceFloodFill, SurfaceModeSpreadsOverTheColourFound) {
  DrawingSurface surface(9, 8);
  surface.setFillStyle(FillStyle::Solid);
  surface.setFillColour(kBlue);
  surface.setPicture(maze());
  EXPECT_EQ(surface.floodFill(1, 1, kWhite, FloodMode::Surface), (PixelRect{0, 1, 8, 8}));
  EXPECT_EQ(artOf(surface), art({
                                "#########",
                                "#b#bbbbb#",
                                "#b#b###b#",
                                "#bbb#r#b#",
                                "#####.#b#",
                                "#r....#b#",
                                "#######b#",
                                "bbbbbbbb#",
                            }));
}

TEST(SurfaceFloodFill, BorderModeSpreadsOverEverythingButTheBorderColour) {
  DrawingSurface surface(9, 8);
  surface.setFillStyle(FillStyle::Solid);
  surface.setFillColour(kBlue);
  surface.setPicture(maze());
  surface.floodFill(5, 5, kBlack, FloodMode::Border);
  EXPECT_EQ(artOf(surface), art({
                                "#########",
                                "#.#.....#",
                                "#.#.###.#",
                                "#...#b#.#",
                                "#####b#.#",
                                "#bbbbb#.#",
                                "#######.#",
                                "........#",
                            }));
}

TEST(SurfaceFloodFill, FillsThatFindNoRegionChangeNothing) {
  struct Case {
    const char* name;
    double x, y;
    FloodMode mode;
    FillStyle style;
  };
  const Case cases[] = {
      {"start on the border colour", 0, 0, FloodMode::Border, FillStyle::Solid},
      {"start not on the surface colour", 0, 0, FloodMode::Surface, FillStyle::Solid},
      {"start off the surface", -1, 3, FloodMode::Border, FillStyle::Solid},
      {"start below the surface", 3, 8, FloodMode::Surface, FillStyle::Solid},
      {"transparent fill", 1, 1, FloodMode::Surface, FillStyle::Transparent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingSurface surface(9, 8);
    surface.setFillStyle(c.style);
    surface.setPicture(maze());
    const Colour colour = c.mode == FloodMode::Border ? kBlack : kWhite;
    EXPECT_TRUE(surface.floodFill(c.x, c.y, colour, c.mode).isEmpty());
    EXPECT_EQ(artOf(surface), artOf(*maze().pixels()));
    EXPECT_EQ(surface.pixels().data(), maze().pixels()->data()) << "the shared pixels were copied";
  }
}

TEST(SurfaceFloodFill, FillWithTheRegionsOwnColourEndsAndChangesNothing) {
  for (const FloodMode mode : {FloodMode::Surface, FloodMode::Border}) {
    DrawingSurface surface(9, 8);
    surface.setFillStyle(FillStyle::Solid);
    surface.setFillColour(kWhite);
    surface.setPicture(maze());
    surface.floodFill(1, 1, mode == FloodMode::Surface ? kWhite : kBlack, mode);
    EXPECT_EQ(artOf(surface), artOf(*maze().pixels()));
  }
}

TEST(SurfaceFloodFill, HatchFillPaintsOnlyThePatternAndKeepsTheRest) {
  DrawingSurface surface(9, 9);
  surface.setFillStyle(FillStyle::DownwardDiagonal);
  surface.setFillColour(kRed);
  surface.box(0, 0, 9, 9);
  surface.floodFill(4, 4, kBlack, FloodMode::Border);
  EXPECT_EQ(artOf(surface), art({
                                "#########",
                                "#r......#",
                                "#.r.....#",
                                "#..r....#",
                                "#...r...#",
                                "#....r..#",
                                "#.....r.#",
                                "#......r#",
                                "#########",
                            }));
  // The untouched pixels were marked while the region was worked out and must be whole again.
  const PixelBuffer& pixels = surface.pixels();
  EXPECT_TRUE(std::all_of(pixels.data(), pixels.data() + pixels.pixelCount(), [](Pixel p) { return p >= kOpaque; }));
}

TEST(SurfaceFloodFill, FillsAHugeSingleColourSurfaceWithoutRecursion) {
  DrawingSurface surface(12000, 9000);
  surface.setFillStyle(FillStyle::Solid);
  surface.setFillColour(kRed);
  EXPECT_EQ(surface.floodFill(6000, 4500, kWhite, FloodMode::Surface), (PixelRect{0, 0, 12000, 9000}));
  const PixelBuffer& pixels = surface.pixels();
  const Pixel red = pixelFromColour(kRed);
  EXPECT_TRUE(std::all_of(pixels.data(), pixels.data() + pixels.pixelCount(), [&](Pixel p) { return p == red; }));
}

}  // namespace
}  // namespace velmora
