#include "model/builtin_stamp.h"

#include <cmath>

#include "platform/raster/pixel_format.h"

namespace velmora {
namespace {

// Colours of the classic 16-colour palette that the stamp uses.
constexpr Colour kYellow = rgbColour(255, 255, 0);
constexpr Colour kOlive = rgbColour(128, 128, 0);
constexpr Colour kMaroon = rgbColour(128, 0, 0);
constexpr Colour kGreen = rgbColour(0, 128, 0);
constexpr Colour kLime = rgbColour(0, 255, 0);

// A flower: yellow petals with an olive rim around a maroon heart, on a green stalk.
Colour flowerPixel(int x, int y, bool& transparent) {
  transparent = false;
  const double cx = 15.5, cy = 12.5;
  const double dx = x - cx, dy = y - cy;
  const double r = std::hypot(dx, dy);
  const double petals = 9.0 + 2.5 * std::cos(6.0 * std::atan2(dy, dx));
  if (r < 3.5) return kMaroon;
  if (r < petals - 1.0) return kYellow;
  if (r < petals) return kOlive;
  if (x >= 15 && x <= 16 && y > 20) return kGreen;
  const double leaf = std::hypot((x - 20.5) / 3.5, (y - 25.5) / 1.6);
  if (y > 20 && leaf <= 1.0) return leaf > 0.7 ? kGreen : kLime;
  transparent = true;
  return kBlack;
}

}  // namespace

Picture builtinStamp() {
  auto pixels = PixelBuffer::create(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      bool transparent = false;
      const Colour colour = flowerPixel(x, y, transparent);
      pixels->writableRow(y)[x] = transparent ? 0u : pixelFromColour(colour);
    }
  }
  return Picture::icon(std::move(pixels));
}

}  // namespace velmora
