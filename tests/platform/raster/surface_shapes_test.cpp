#include <gtest/gtest.h>

#include <functional>

#include "platform/raster/drawing_surface.h"
#include "surface_art.h"

namespace velmora {
namespace {

using test::art;
using test::artOf;

TEST(SurfaceShapes, TwoCornersMeanTheHalfOpenRectangleBetweenThem) {
  DrawingSurface surface(6, 4);
  EXPECT_EQ(surface.filledBox(4, 3, 1, 1), (PixelRect{1, 1, 4, 3}));
  EXPECT_EQ(artOf(surface), art({"......", ".###..", ".###..", "......"}));

  DrawingSurface whole(6, 4);
  EXPECT_EQ(whole.filledBox(0, 0, 6, 4, kRed), (PixelRect{0, 0, 6, 4}));
  EXPECT_EQ(artOf(whole), art({"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"}));
}

TEST(SurfaceShapes, EmptyRectanglePaintsNothing) {
  const std::function<PixelRect(DrawingSurface&)> shapes[] = {
      [](DrawingSurface& s) { return s.box(2, 2, 2, 6); },
      [](DrawingSurface& s) { return s.filledBox(1, 3, 7, 3); },
      [](DrawingSurface& s) { return s.ellipse(3, 1, 3.4, 7); },
      [](DrawingSurface& s) { return s.roundedBox(1, 4, 7, 4, 2, 2); },
  };
  for (const auto& shape : shapes) {
    DrawingSurface surface(8, 8);
    surface.setPenWidth(3);
    surface.setFillStyle(FillStyle::Solid);
    EXPECT_TRUE(shape(surface).isEmpty());
    EXPECT_EQ(artOf(surface), artOf(DrawingSurface(8, 8)));
  }
}

TEST(SurfaceShapes, BoxOutlineByThePenInsideByTheFill) {
  DrawingSurface surface(7, 6);
  surface.setFillStyle(FillStyle::Solid);
  surface.setFillColour(kRed);
  EXPECT_EQ(surface.box(1, 1, 6, 5), (PixelRect{1, 1, 6, 5}));
  EXPECT_EQ(artOf(surface), art({".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#####.", "......."}));
}

TEST(SurfaceShapes, WideOutlineIsCentredOnTheEdgeOrInsideTheRectangle) {
  DrawingSurface centred(12, 11);
  centred.setPenWidth(3);
  centred.box(2, 2, 10, 9);
  EXPECT_EQ(artOf(centred), art({
                                "............",
                                ".##########.",
                                ".##########.",
                                ".##########.",
                                ".###....###.",
                                ".###....###.",
                                ".###....###.",
                                ".##########.",
                                ".##########.",
                                ".##########.",
                                "............",
                            }));
  DrawingSurface inside(12, 11);
  inside.setPenWidth(3);
  inside.setLineStyle(LineStyle::InsideSolid);
  inside.box(2, 2, 10, 9);
  EXPECT_EQ(artOf(inside), art({
                               "............",
                               "............",
                               "..########..",
                               "..########..",
                               "..########..",
                               "..###..###..",
                               "..########..",
                               "..########..",
                               "..########..",
                               "............",
                               "............",
                           }));
}

TEST(SurfaceShapes, EllipseIsInscribedInTheRectangle) {
  DrawingSurface surface(16, 12);
  surface.setFillStyle(FillStyle::Solid);
  surface.setFillColour(kRed);
  EXPECT_EQ(surface.ellipse(1, 1, 15, 11), (PixelRect{1, 1, 15, 11}));
  EXPECT_EQ(artOf(surface), art({
                                "................",
                                ".....######.....",
                                "...##rrrrrr##...",
                                "..#rrrrrrrrrr#..",
                                ".#rrrrrrrrrrrr#.",
                                ".#rrrrrrrrrrrr#.",
                                ".#rrrrrrrrrrrr#.",
                                ".#rrrrrrrrrrrr#.",
                                "..#rrrrrrrrrr#..",
                                "...##rrrrrr##...",
                                ".....######.....",
                                "................",
                            }));
}

TEST(SurfaceShapes, RoundedBoxCornersAreQuarterEllipsesClampedToTheBox) {
  DrawingSurface rounded(16, 8);
  rounded.roundedBox(1, 1, 15, 7, 8, 4);
  EXPECT_EQ(artOf(rounded), art({
                                "................",
                                "..############..",
                                ".#............#.",
                                ".#............#.",
                                ".#............#.",
                                ".#............#.",
                                "..############..",
                                "................",
                            }));

  DrawingSurface ellipse(16, 12), clamped(16, 12), box(16, 12), square(16, 12);
  ellipse.ellipse(1, 1, 15, 11);
  clamped.roundedBox(1, 1, 15, 11, 100, 50);
  box.box(1, 1, 15, 11);
  square.roundedBox(1, 1, 15, 11, 0, 0);
  EXPECT_EQ(artOf(clamped), artOf(ellipse));
  EXPECT_EQ(artOf(square), artOf(box));
}

// The outline keeps the inside apart from the outside: no interior pixel has a neighbour
// (left, right, above, below) outside the shape, whatever the proportions.
TEST(SurfaceShapes, OutlinesAreClosed) {
  for (int pen = 1; pen <= 2; ++pen) {
    for (int width = 1; width <= 40; ++width) {
      for (int height = 1; height <= 40; ++height) {
        for (const bool rounded : {false, true}) {
          SCOPED_TRACE(testing::Message() << "pen " << pen << ", " << width << " x " << height
                                          << (rounded ? " rounded" : " ellipse"));
          DrawingSurface surface(width + 4, height + 4);
          surface.setPenWidth(pen);
          surface.setFillStyle(FillStyle::Solid);
          surface.setFillColour(kRed);
          if (rounded) {
            surface.roundedBox(2, 2, 2 + width, 2 + height, width / 2, height / 3);
          } else {
            surface.ellipse(2, 2, 2 + width, 2 + height);
          }
          const PixelBuffer& pixels = surface.pixels();
          const int stride = pixels.width();
          for (int y = 1; y < height + 3; ++y) {
            for (int x = 1; x < width + 3; ++x) {
              const Pixel* at = pixels.row(y) + x;
              if (*at != pixelFromColour(kRed)) continue;
              for (const Pixel* next : {at - 1, at + 1, at - stride, at + stride}) {
                ASSERT_NE(*next, pixelFromColour(kWhite)) << x << ", " << y;
              }
            }
          }
        }
      }
    }
  }
}

TEST(SurfaceShapes, HatchPatternsAreAnchoredAtTheSurfaceOrigin) {
  struct Case {
    FillStyle style;
    std::function<bool(int, int)> onPattern;
  };
  const auto horizontal = [](int, int y) { return y % 8 == 0; };
  const auto vertical = [](int x, int) { return x % 8 == 0; };
  const auto upward = [](int x, int y) { return (x + y) % 8 == 0; };
  const auto downward = [](int x, int y) { return (x - y) % 8 == 0; };
  const Case cases[] = {
      {FillStyle::HorizontalLine, horizontal},
      {FillStyle::VerticalLine, vertical},
      {FillStyle::UpwardDiagonal, upward},
      {FillStyle::DownwardDiagonal, downward},
      {FillStyle::Cross, [&](int x, int y) { return horizontal(x, y) || vertical(x, y); }},
      {FillStyle::DiagonalCross, [&](int x, int y) { return upward(x, y) || downward(x, y); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.style));
    DrawingSurface surface(40, 30);
    surface.setFillStyle(c.style);
    surface.setFillColour(kRed);
    surface.box(0, 0, 18, 18);
    surface.box(21, 5, 38, 27);  // placed off the pattern's grid: the pattern stays in place
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool inside = (x > 0 && x < 17 && y > 0 && y < 17) || (x > 21 && x < 37 && y > 5 && y < 26);
        const Colour expected = inside ? (c.onPattern(x, y) ? kRed : kWhite) : surface.readPoint(x, y);
        ASSERT_EQ(surface.readPoint(x, y), expected) << x << ", " << y;
      }
    }
  }
}

TEST(SurfaceShapes, IconGridCellCoversExactlyOneCell) {
  DrawingSurface grid(320, 320);
  grid.setScale(32, 32);
  EXPECT_EQ(grid.filledBox(3, 4, 4, 5), (PixelRect{30, 40, 40, 50}));

  // With cells of uneven width, neighbouring cells still meet without overlap or gap.
  DrawingSurface uneven(100, 70);
  uneven.setScale(32, 32);
  uneven.setDrawMode(DrawMode::Invert);
  for (int j = 0; j < 32; ++j) {
    for (int i = 0; i < 32; ++i) uneven.filledBox(i, j, i + 1, j + 1);
  }
  EXPECT_EQ(artOf(uneven), artOf(DrawingSurface(100, 70, kBlack)));
}

TEST(SurfaceShapes, FilledBoxIgnoresTheFillStyleButHonoursTheDrawMode) {
  DrawingSurface surface(4, 2);
  surface.setFillStyle(FillStyle::Transparent);
  surface.filledBox(0, 0, 2, 2, kBlue);
  surface.setDrawMode(DrawMode::Invert);
  surface.filledBox(1, 0, 3, 1, kRed);
  EXPECT_EQ(artOf(surface), art({"b?#.", "bb.."}));
  EXPECT_EQ(surface.readPoint(1, 0), kBlue ^ 0xFFFFFFu);
}

}  // namespace
}  // namespace velmora
