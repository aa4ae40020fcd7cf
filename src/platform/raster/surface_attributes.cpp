#include <algorithm>

#include "platform/raster/drawing_surface.h"
#include "platform/raster/surface_state.h"

namespace velmora {
namespace {

// Wider than any surface can be twice over: the geometry stays within exact integer arithmetic.
constexpr int kMaxPenWidth = 1 << 16;

}  // namespace

Colour DrawingSurface::backColour() const { return state_->backColour; }

void DrawingSurface::setBackColour(Colour colour) {
  state_->backColour = colour;
  clear();
}

Colour DrawingSurface::penColour() const { return state_->penColour; }

void DrawingSurface::setPenColour(Colour colour) { state_->penColour = colour; }

int DrawingSurface::penWidth() const { return state_->penWidth; }

void DrawingSurface::setPenWidth(int width) { state_->penWidth = std::clamp(width, 1, kMaxPenWidth); }

LineStyle DrawingSurface::lineStyle() const { return state_->lineStyle; }

void DrawingSurface::setLineStyle(LineStyle style) { state_->lineStyle = style; }

DrawMode DrawingSurface::drawMode() const { return state_->drawMode; }

void DrawingSurface::setDrawMode(DrawMode mode) { state_->drawMode = mode; }

Colour DrawingSurface::fillColour() const { return state_->fillColour; }

void DrawingSurface::setFillColour(Colour colour) { state_->fillColour = colour; }

FillStyle DrawingSurface::fillStyle() const { return state_->fillStyle; }

void DrawingSurface::setFillStyle(FillStyle style) {
  // Styles come from saved settings as numbers; one out of range leaves the style as it was.
  if (int(style) >= 0 && int(style) < kFillStyleCount) state_->fillStyle = style;
}

const FontAttributes& DrawingSurface::font() const { return state_->font; }

void DrawingSurface::setFont(const FontAttributes& font) { state_->font = font; }

double DrawingSurface::textX() const { return state_->textX; }

double DrawingSurface::textY() const { return state_->textY; }

void DrawingSurface::setTextPosition(double x, double y) {
  state_->textX = x;
  state_->textY = y;
}

}  // namespace velmora
