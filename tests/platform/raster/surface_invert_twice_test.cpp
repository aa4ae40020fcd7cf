#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/raster/drawing_surface.h"
#include "support/pixel_compare.h"

namespace velmora {
namespace {

// No colour here is the inverse of another, so a flood fill started again after an inversion
// finds the same region.
constexpr Colour kPalette[] = {0x102030, 0x405060, 0x708090, 0xA0B0C0};

Picture noisePicture(int width, int height) {
  std::mt19937 random(7);
  auto pixels = PixelBuffer::create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels->writableRow(y)[x] = pixelFromColour(kPalette[random() % 4]);
  }
  return Picture::bitmap(std::move(pixels));
}

struct Operation {
  const char* name;
  std::function<void(DrawingSurface&, double, double, double, double)> draw;
};

const std::vector<Operation>& operations() {
  static const std::vector<Operation> all = {
      {"line", [](DrawingSurface& s, double a, double b, double c, double d) { s.line(a, b, c, d); }},
      {"box", [](DrawingSurface& s, double a, double b, double c, double d) { s.box(a, b, c, d); }},
      {"filledBox", [](DrawingSurface& s, double a, double b, double c, double d) { s.filledBox(a, b, c, d); }},
      {"setPoint", [](DrawingSurface& s, double a, double b, double, double) { s.setPoint(a, b); }},
      {"ellipse", [](DrawingSurface& s, double a, double b, double c, double d) { s.ellipse(a, b, c, d); }},
      {"roundedBox",
       [](DrawingSurface& s, double a, double b, double c, double d) { s.roundedBox(a, b, c, d, 10.5, 7.49); }},
      {"floodBorder",
       [](DrawingSurface& s, double a, double b, double, double) { s.floodFill(a, b, kPalette[0], FloodMode::Border); }},
      {"invertRect",
       [](DrawingSurface& s, double a, double b, double c, double d) {
         s.invertRect({int(a), int(b), int(c), int(d)});
       }},
  };
  return all;
}

// The pixels a drawing changes on a white surface, as a mask.
std::vector<bool> changedPixels(const DrawingSurface& surface) {
  std::vector<bool> changed;
  for (const Pixel p : testing::pixelsInOrder(surface.pixels())) changed.push_back(p != pixelFromColour(kWhite));
  return changed;
}

// The rubber bands, outlines and the select rectangle rely on this: whatever the attributes,
// drawing the same thing twice in invert mode leaves every pixel as it was. Drawing it once
// inverts exactly the pixels that copy mode paints, each of them once.
TEST(SurfaceInvertTwice, EveryOperationRestoresTheSurface) {
  const Picture noise = noisePicture(64, 48);
  const std::vector<std::vector<double>> placements = {
      {10.5, 7.49, 50.2, 30.5}, {-3.2, -5.5, 20.5, 60.7}, {60.5, 2.5, 70.49, 47.5},
      {30.5, 20.5, 2.5, 40.5},  {5, 5, 5, 5},             {1.5, 40.5, 62.5, 41.5}};
  const int widths[] = {1, 2, 5, 30};
  const LineStyle lineStyles[] = {LineStyle::Solid, LineStyle::Dotted, LineStyle::InsideSolid};
  DrawingSurface surface(64, 48);
  surface.setPenColour(kRed);
  surface.setFillColour(kBlue);
  for (const int width : widths) {
    for (int fill = 0; fill < kFillStyleCount; ++fill) {
      for (const LineStyle lineStyle : lineStyles) {
        surface.setPenWidth(width);
        surface.setFillStyle(FillStyle(fill));
        surface.setLineStyle(lineStyle);
        auto check = [&](const char* name, const std::function<void(DrawingSurface&)>& draw) {
          SCOPED_TRACE(std::string(name) + " width " + std::to_string(width) + " fill " + std::to_string(fill) +
                       " line style " + std::to_string(int(lineStyle)));
          surface.setDrawMode(DrawMode::Invert);
          surface.setPicture(noise);
          draw(surface);
          draw(surface);
          ASSERT_TRUE(testing::samePixels(surface.pixels(), *noise.pixels()));

          surface.setPicture({});
          draw(surface);
          const std::vector<bool> inverted = changedPixels(surface);
          surface.setDrawMode(DrawMode::Copy);
          surface.setPicture({});
          draw(surface);
          ASSERT_EQ(inverted, changedPixels(surface));
        };
        for (const Operation& operation : operations()) {
          for (const auto& p : placements) {
            check(operation.name, [&](DrawingSurface& s) { operation.draw(s, p[0], p[1], p[2], p[3]); });
          }
        }
        // Filling the area of the colour found: the second fill finds the inverted area. A hatch
        // leaves part of the area in its old colour, so only the solid and transparent fills come
        // back to where they started.
        if (fill <= int(FillStyle::Transparent)) {
          for (const auto& p : placements) {
            check("floodSurface", [&](DrawingSurface& s) {
              s.floodFill(p[0], p[1], s.readPoint(p[0], p[1]), FloodMode::Surface);
            });
          }
        }
      }
    }
  }
}

// Pictures wider than 2048 pixels are held in bands of fewer than 32 rows, copied in parts. On a
// surface that shares such a picture, each operation copies what it writes before writing it: the
// picture keeps its pixels, and the surface ends as the same drawing leaves pixels of its own.
// The surface's picture is then shared again and drawn on a second time, further along, so that
// bands half copied are copied again from where their parts lie.
TEST(SurfaceSharedBands, OperationsAcrossBandsLeaveASharedPictureAsItWas) {
  constexpr int kWidth = 4096, kHeight = 48;  // bands of 16 rows
  const Picture noise = noisePicture(kWidth, kHeight);
  const Picture unchanged = noisePicture(kWidth, kHeight);
  const std::vector<std::vector<double>> placements = {
      {10.5, 7.49, 50.2, 30.5}, {4000.5, 2.5, 4100, 47.5}, {30.5, 20.5, 2.5, 40.5}, {-3.2, 15.5, 5000, 16.5}};
  std::vector<Operation> all = operations();
  all.push_back({"mirrorHorizontally", [](DrawingSurface& s, double a, double b, double c, double d) {
                   s.mirrorHorizontally({int(a), int(b), int(c), int(d)});
                 }});
  all.push_back({"mirrorVertically", [](DrawingSurface& s, double a, double b, double c, double d) {
                   s.mirrorVertically({int(a), int(b), int(c), int(d)});
                 }});
  all.push_back({"paintPicture", [](DrawingSurface& s, double a, double b, double c, double d) {
                   s.paintPicture(s.image(), a, b, c - a, d - b, 100, 0, 40, 48);
                 }});
  all.push_back({"printText", [](DrawingSurface& s, double a, double b, double, double) {
                   s.setTextPosition(a, b);
                   s.printText(QStringLiteral("Band\nedges"));
                 }});
  for (const DrawMode mode : {DrawMode::Copy, DrawMode::Invert}) {
    for (const Operation& operation : all) {
      for (const auto& p : placements) {
        SCOPED_TRACE(std::string(operation.name) + " at " + std::to_string(p[0]) + ", " + std::to_string(p[1]) +
                     (mode == DrawMode::Invert ? " inverting" : ""));
        DrawingSurface own(kWidth, kHeight);
        own.paintPicture(noise, 0, 0);  // the same pixels, in memory of its own
        DrawingSurface shared(kWidth, kHeight);
        shared.setPicture(noise);
        for (DrawingSurface* surface : {&own, &shared}) {
          surface->setDrawMode(mode);
          surface->setPenWidth(3);
          surface->setFillStyle(FillStyle::Cross);
          operation.draw(*surface, p[0], p[1], p[2], p[3]);
        }
        // Compared only at the end: reading whole rows brings every part in.
        const Picture ownBetween = own.image();
        const Picture sharedBetween = shared.image();
        for (DrawingSurface* surface : {&own, &shared}) {
          operation.draw(*surface, p[0] + 70, p[1] + 9, p[2] + 70, p[3] + 9);
        }
        ASSERT_TRUE(testing::samePixels(*ownBetween.pixels(), *sharedBetween.pixels()));
        ASSERT_TRUE(testing::samePixels(own.pixels(), shared.pixels()));
        ASSERT_TRUE(testing::samePixels(*noise.pixels(), *unchanged.pixels()));
      }
    }
  }
}

}  // namespace
}  // namespace velmora
