#include <gtest/gtest.h>

#include <set>

#include "platform/raster/drawing_surface.h"

namespace velmora {
namespace {

// The colours on the surface, and the rectangle of pixels that are not the background.
struct Inked {
  std::set<Colour> colours;
  PixelRect bounds;
};

Inked inked(const DrawingSurface& surface, Colour background) {
  Inked result;
  const PixelBuffer& pixels = surface.pixels();
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const Colour c = colourFromPixel(pixels.row(y)[x]);
      result.colours.insert(c);
      if (c != background) result.bounds = result.bounds.united({x, y, x + 1, y + 1});
    }
  }
  return result;
}

TEST(SurfaceText, GlyphsInThePenColourOnlyAtTheTextPosition) {
  DrawingSurface surface(120, 40, kLightGrey);
  const Colour pen = rgbColour(12, 200, 99);
  surface.setPenColour(pen);
  surface.setDrawMode(DrawMode::Invert);  // text always copies
  surface.setFont(FontAttributes{QStringLiteral("DejaVu Sans"), 12, true, true, true, false});
  surface.setTextPosition(10, 5);
  const PixelRect changed = surface.printText(QStringLiteral("Wag 12"));

  const Inked result = inked(surface, kLightGrey);
  EXPECT_EQ(result.colours, (std::set<Colour>{kLightGrey, pen}));
  EXPECT_FALSE(result.bounds.isEmpty());
  EXPECT_EQ(result.bounds.united(changed), changed) << "ink outside the reported rectangle";
  EXPECT_GE(result.bounds.left, 10);
  EXPECT_GE(result.bounds.top, 5);
  EXPECT_LT(result.bounds.bottom, 5 + surface.textHeight(QStringLiteral("Wag 12")) + 1);
  EXPECT_LE(result.bounds.right, 10 + surface.textWidth(QStringLiteral("Wag 12")) + 2);
  EXPECT_EQ(surface.textX(), 0);
  EXPECT_EQ(surface.textY(), 5 + surface.textHeight(QStringLiteral("Wag 12")));
}

TEST(SurfaceText, EmptyTextOnlyMovesToTheNextLine) {
  DrawingSurface surface(20, 20);
  surface.setScale(10, 5);  // the text position is in units, 4 pixels each down the surface
  surface.setTextPosition(3, 1);
  EXPECT_TRUE(surface.printText(QString()).isEmpty());
  EXPECT_EQ(inked(surface, kWhite).colours, std::set<Colour>{kWhite});
  EXPECT_EQ(surface.textX(), 0);
  EXPECT_DOUBLE_EQ(surface.textY(), 1 + surface.textHeight(QString()) / 4.0);
}

}  // namespace
}  // namespace velmora
