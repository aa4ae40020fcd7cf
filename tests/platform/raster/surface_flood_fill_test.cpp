/*
 * Checks flood fills in both modes: Surface spreads over the colour it is given, Border over
 * everything up to that colour. Most tests put a small hand-drawn maze on a surface of the same
 * size, fill from a point, and compare the result as letters. Larger random walls are checked
 * against a plain search written in the test, and one huge surface checks that the fill copes with
 * size. The maze is a shared static picture, so the fills also depend on surfaces copying its
 * pixels before they write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "platform/raster/drawing_surface.h"
#include "support/pixel_compare.h"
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
  // The path goes down column 1, along row 3, up column 3, along row 1, down column 7 and left
  // along row 7. It touches columns 0 to 7 and rows 1 to 7; the rectangle's right and bottom are
  // exclusive, hence 8 and 8.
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
  // The start is white, but the region also holds the red pixels at (5, 3) and (1, 5): in this
  // mode only black stops the fill, so both turn blue.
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
  // The maze is 9 by 8, so y = 8 is the first row below it. The last case starts on a white pixel
  // with a real region around it, and only the fill style keeps it unchanged.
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
    // Black is the maze's wall colour and white its corridor colour, so (0, 0), a wall, is a bad
    // start in either mode.
    const Colour colour = c.mode == FloodMode::Border ? kBlack : kWhite;
    EXPECT_TRUE(surface.floodFill(c.x, c.y, colour, c.mode).isEmpty());
    EXPECT_EQ(artOf(surface), artOf(*maze().pixels()));
    // This compares addresses, not pixels: a picture of the surface's size is shared, and a fill
    // that paints nothing must not trigger the copy made before a write.
    EXPECT_EQ(surface.pixels().row(0), maze().pixels()->row(0)) << "the shared pixels were copied";
  }
}

// Painting white over white leaves no trace, so a fill that told visited pixels by their new
// colour would go round for ever. From (1, 1) both modes reach white pixels only, so the maze must
// come out as it went in.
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
  // The box's black outline bounds the region, which is columns and rows 1 to 7. Only the pixels
  // with x equal to y belong to the pattern here; the others must stay white.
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
  const std::vector<Pixel> pixels = testing::pixelsInOrder(surface.pixels());
  // Raw pixel values are checked because the letters come from colours and need not show a mark
  // left in the other bits.
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](Pixel p) { return p >= kOpaque; }));
}

// Irregular walls give runs of every length that meet, split and turn back; the region must be
// exactly what a plain pixel-by-pixel search from the start finds.
TEST(SurfaceFloodFill, IrregularRegionsMatchAPixelByPixelSearch) {
  constexpr int kWidth = 61, kHeight = 43;
  // The fixed seed gives the same walls and the same starts on each run, so a failure can be
  // repeated.
  std::mt19937 random(3);
  auto pixels = PixelBuffer::create(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      pixels->writableRow(y)[x] = pixelFromColour(random() % 100 < 38 ? kBlack : (random() % 2 ? kWhite : kLightGrey));
  }
  const Picture walls = Picture::bitmap(std::move(pixels));
  // The reference answer: a breadth-first search that returns a mask of the region, indexed by y *
  // kWidth + x. It marks the start without testing it, so the caller must not pass a start on the
  // border colour in Border mode.
  auto region = [&](int x0, int y0, FloodMode mode) {
    const Pixel start = walls.pixels()->row(y0)[x0];
    auto inside = [&](int x, int y) {
      const Pixel p = walls.pixels()->row(y)[x];
      return mode == FloodMode::Border ? p != pixelFromColour(kBlack) : p == start;
    };
    std::vector<bool> seen(std::size_t(kWidth * kHeight), false);
    std::vector<std::pair<int, int>> queue{{x0, y0}};
    seen[std::size_t(y0 * kWidth + x0)] = true;
    // The queue grows inside the loop, so it is walked by index, and the pair is copied out before
    // push_back can move the storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const auto [x, y] = queue[i];
      // Only the four side neighbours count; pixels that touch at a corner are not connected.
      for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        // The bounds are tested first, because the mask and the row are indexed with these
        // coordinates. Marking a pixel when it is queued keeps it from being queued twice.
        if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight || seen[std::size_t(ny * kWidth + nx)] || !inside(nx, ny)) continue;
        seen[std::size_t(ny * kWidth + nx)] = true;
        queue.push_back({nx, ny});
      }
    }
    return seen;
  };
  for (int start = 0; start < 40; ++start) {
    const int x = int(random() % kWidth), y = int(random() % kHeight);
    const Pixel startPixel = walls.pixels()->row(y)[x];
    // A black start would leave a Border fill with nothing to paint, while the search above would
    // still mark the start.
    if (startPixel == pixelFromColour(kBlack)) continue;
    for (const FloodMode mode : {FloodMode::Border, FloodMode::Surface}) {
      SCOPED_TRACE(::testing::Message() << x << ", " << y << (mode == FloodMode::Border ? " border" : " surface"));
      DrawingSurface surface(kWidth, kHeight);
      surface.setPicture(walls);
      surface.setFillStyle(FillStyle::Solid);
      surface.setFillColour(kRed);
      surface.floodFill(x, y, mode == FloodMode::Border ? kBlack : colourFromPixel(startPixel), mode);
      const std::vector<bool> expected = region(x, y, mode);
      for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
          // The walls hold no red, so a red pixel can only come from the fill. Pixels outside the
          // region must keep their old value.
          const Pixel want = expected[std::size_t(py * kWidth + px)] ? pixelFromColour(kRed) : walls.pixels()->row(py)[px];
          ASSERT_EQ(surface.pixels().row(py)[px], want) << px << ", " << py;
        }
      }
    }
  }
}

TEST(SurfaceFloodFill, FillsAHugeSingleColourSurfaceWithoutRecursion) {
  DrawingSurface surface(12000, 9000);
  surface.setFillStyle(FillStyle::Solid);
  surface.setFillColour(kRed);
  // The region is 108 million pixels, far too many for one nested call per pixel. Starting in the
  // middle makes the fill spread up, down and to both sides.
  EXPECT_EQ(surface.floodFill(6000, 4500, kWhite, FloodMode::Surface), (PixelRect{0, 0, 12000, 9000}));
  const std::vector<Pixel> pixels = testing::pixelsInOrder(surface.pixels());
  const Pixel red = pixelFromColour(kRed);
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [&](Pixel p) { return p == red; }));
}

}  // namespace
}  // namespace velmora
