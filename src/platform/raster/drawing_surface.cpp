/*
 * Keeps the surface's pixel buffer and turns unit coordinates into pixels. Work that replaces the
 * whole picture either adopts another buffer or gets one through ownPixelsForOverwrite, so
 * pictures taken earlier keep their pixels. Changes are passed to State::record, and the damage
 * stays in the state until takeDamage() collects it.
 */
#include "platform/raster/drawing_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/raster/copy_on_write.h"
#include "platform/raster/pixel_rounding.h"
#include "platform/raster/surface_state.h"

namespace velmora {

int DrawingSurface::State::pixelX(double x) const {
  // The scale is applied to the current width, so it survives a resize: with 32 units over 480
  // pixels, x = 1.5 gives 22.5, which rounds to the even 22.
  return roundToPixel(unitsWide > 0 ? x * width() / unitsWide : x);
}

int DrawingSurface::State::pixelY(double y) const {
  return roundToPixel(unitsHigh > 0 ? y * height() / unitsHigh : y);
}

PixelRect DrawingSurface::State::pixelRect(double x1, double y1, double x2, double y2) const {
  const PixelPoint a = pixelPoint(x1, y1);
  const PixelPoint b = pixelPoint(x2, y2);
  // Corners may come in either order; equal ones give an empty rectangle.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

int DrawingSurface::State::pixelLengthX(double units) const { return std::abs(pixelX(units)); }

int DrawingSurface::State::pixelLengthY(double units) const { return std::abs(pixelY(units)); }

double DrawingSurface::State::unitsFromPixelsY(int pixels) const {
  return unitsHigh > 0 && height() > 0 ? pixels * unitsHigh / height() : pixels;
}

DrawingSurface::DrawingSurface(int width, int height, Colour background) : state_(std::make_unique<State>()) {
  state_->backColour = background;
  state_->pixels = PixelBuffer::filled(std::max(width, 0), std::max(height, 0), pixelFromColour(background));
}

DrawingSurface::~DrawingSurface() = default;

int DrawingSurface::width() const { return state_->width(); }

int DrawingSurface::height() const { return state_->height(); }

void DrawingSurface::resize(int width, int height) {
  State& s = *state_;
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width != s.width() || height != s.height()) {
    auto resized = PixelBuffer::create(width, height);
    const Pixel back = pixelFromColour(s.backColour);
    const int keepWidth = std::min(width, s.width());
    const int keepHeight = std::min(height, s.height());
    for (int y = 0; y < height; ++y) {
      Pixel* row = resized->writableRow(y);
      // Rows below the old picture keep nothing and are filled entirely. Going from 100 x 50 to
      // 120 x 60, rows 0 to 49 copy 100 pixels and fill 20, the last ten fill 120.
      const int kept = y < keepHeight ? keepWidth : 0;
      if (kept > 0) std::memcpy(row, s.pixels->row(y), std::size_t(kept) * sizeof(Pixel));
      std::fill(row + kept, row + width, back);
    }
    s.pixels = std::move(resized);
  }
  // Recorded even when the size stays the same, so the whole surface is repainted either way.
  s.record(s.bounds());
}

void DrawingSurface::setScale(double unitsWide, double unitsHigh) {
  // One unusable value drops the scale on both axes; 0 stands for no scale, which is how
  // clearScale() works.
  const bool valid = std::isfinite(unitsWide) && std::isfinite(unitsHigh) && unitsWide > 0 && unitsHigh > 0;
  state_->unitsWide = valid ? unitsWide : 0;
  state_->unitsHigh = valid ? unitsHigh : 0;
}

void DrawingSurface::clearScale() { setScale(0, 0); }

void DrawingSurface::setAutoSize(bool on) { state_->autoSize = on; }

bool DrawingSurface::autoSize() const { return state_->autoSize; }

void DrawingSurface::setPicture(const Picture& picture) {
  State& s = *state_;
  const bool takeSize = s.autoSize && !picture.isEmpty();
  const int width = takeSize ? picture.width() : s.width();
  const int height = takeSize ? picture.height() : s.height();
  // Sharing needs an exact fit, because a shared buffer also sets the surface's size.
  if (picture.kind() == Picture::Kind::Bitmap && picture.width() == width && picture.height() == height) {
    // The picture's pixels become the surface's. Pictures never write, and the surface copies
    // them before its first write while the picture still holds them.
    s.pixels = std::const_pointer_cast<PixelBuffer>(picture.sharedPixels());
  } else {
    ownPixelsForOverwrite(s.pixels, width, height).fill(pixelFromColour(s.backColour));
    const PixelRect whole{0, 0, picture.width(), picture.height()};
    blitPicture(s.pixels, picture, {whole, whole}, s.blitScratch);
  }
  s.record(s.bounds());
}

Picture DrawingSurface::image() const { return Picture::bitmap(state_->pixels); }

// The reference lasts only as long as the buffer: resize(), setPicture() and clear() can replace
// it.
const PixelBuffer& DrawingSurface::pixels() const { return *state_->pixels; }

Colour DrawingSurface::readPoint(double x, double y) const {
  const PixelPoint at = state_->pixelPoint(x, y);
  // Tested after rounding: on an unscaled surface 100 wide, 99.6 becomes 100 and is outside, while
  // -0.4 reads column 0.
  if (at.x < 0 || at.y < 0 || at.x >= width() || at.y >= height()) return kNoColour;
  return colourFromPixel(state_->pixels->row(at.y)[at.x]);
}

PixelRect DrawingSurface::clear() {
  State& s = *state_;
  ownPixelsForOverwrite(s.pixels, s.width(), s.height()).fill(pixelFromColour(s.backColour));
  s.textX = 0;
  s.textY = 0;
  return s.record(s.bounds());
}

PixelRect DrawingSurface::takeDamage() { return std::exchange(state_->damage, PixelRect{}); }

}  // namespace velmora
