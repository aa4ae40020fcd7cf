#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "platform/raster/colour.h"
#include "platform/raster/font_attributes.h"
#include "platform/raster/picture.h"
#include "platform/raster/pixel_rect.h"

namespace velmora {

enum class DrawMode { Copy = 13, Invert = 6 };
enum class LineStyle { Solid = 0, Dotted = 2, InsideSolid = 6 };
// 0 solid, 1 transparent (paints nothing), 2 to 7 the 8 x 8 hatch patterns.
enum class FillStyle {
  Solid = 0,
  Transparent = 1,
  HorizontalLine = 2,
  VerticalLine = 3,
  UpwardDiagonal = 4,
  DownwardDiagonal = 5,
  Cross = 6,
  DiagonalCross = 7,
};
constexpr int kFillStyleCount = 8;
// Border: spreads over every pixel that is not the given colour. Surface: spreads over the
// pixels of the given colour.
enum class FloodMode { Border = 0, Surface = 1 };

// Our raster engine over a pixel buffer. Coordinates are real numbers in the surface's units
// (pixels unless a scale is set); every operation converts them to pixels, rounds to the
// nearest whole pixel (halves to even), clips to the surface, and returns the rectangle of
// pixels it changed. The changed rectangles also collect as damage for the window to repaint.
//
// Two corners always mean the half-open rectangle between them. Every shape is worked out as
// an outline set and an interior set, disjoint; copy mode paints them with the pen and the
// fill, invert mode inverts each touched pixel exactly once, so drawing anything twice in
// invert mode restores the surface.
//
// image() shares the surface's pixels with the returned picture; the next write copies them
// into a reused buffer first, so snapshots cost nothing until then.
class DrawingSurface {
 public:
  DrawingSurface(int width, int height, Colour background = kWhite);
  ~DrawingSurface();
  DrawingSurface(const DrawingSurface&) = delete;
  DrawingSurface& operator=(const DrawingSurface&) = delete;

  // --- size and scale ---
  int width() const;   // drawable width in pixels
  int height() const;  // drawable height in pixels
  // Keeps the top-left part of the picture; new pixels take the background colour.
  void resize(int width, int height);
  // Gives the surface its own units: unitsWide x unitsHigh across its pixels (the icon grid
  // uses 32 x 32). Without a scale, one unit is one pixel.
  void setScale(double unitsWide, double unitsHigh);
  void clearScale();
  // A surface that sizes itself takes the size of every non-empty picture set on it.
  void setAutoSize(bool on);
  bool autoSize() const;

  // --- pictures ---
  // Replaces everything the surface shows: background colour, then the picture at (0, 0) at
  // its own size. An empty picture blanks the surface.
  void setPicture(const Picture& picture);
  // The picture scaled to width x height (nearest neighbour) in place of everything the surface
  // shows, at that size. Each pixel is written once: the background goes under the picture only
  // where it has transparent pixels.
  void setScaledPicture(const Picture& picture, int width, int height);
  // Everything the surface shows, as a bitmap that shares these pixels until the next write.
  Picture image() const;
  // Read-only access for the platform (painting a widget, saving, printing).
  const PixelBuffer& pixels() const;

  // --- attributes ---
  Colour backColour() const;
  void setBackColour(Colour colour);  // also clears the surface to the colour
  Colour penColour() const;
  void setPenColour(Colour colour);
  int penWidth() const;
  void setPenWidth(int width);  // at least 1
  LineStyle lineStyle() const;
  void setLineStyle(LineStyle style);
  DrawMode drawMode() const;
  void setDrawMode(DrawMode mode);
  Colour fillColour() const;
  void setFillColour(Colour colour);
  FillStyle fillStyle() const;
  void setFillStyle(FillStyle style);
  const FontAttributes& font() const;
  void setFont(const FontAttributes& font);
  double textX() const;
  double textY() const;
  void setTextPosition(double x, double y);

  // --- drawing ---
  PixelRect line(double x1, double y1, double x2, double y2);
  PixelRect box(double x1, double y1, double x2, double y2);
  PixelRect filledBox(double x1, double y1, double x2, double y2);  // in the pen colour
  PixelRect filledBox(double x1, double y1, double x2, double y2, Colour colour);
  PixelRect setPoint(double x, double y);
  Colour readPoint(double x, double y) const;  // kNoColour outside the surface
  PixelRect clear();                           // background colour; text position 0, 0
  PixelRect printText(const QString& text);    // then moves to the next line's start
  int textWidth(const QString& text) const;
  int textHeight(const QString& text) const;
  PixelRect paintPicture(const Picture& picture, double x, double y);
  PixelRect paintPicture(const Picture& picture, double x, double y, double width, double height);
  PixelRect paintPicture(const Picture& picture, double x, double y, double width, double height,
                         double sourceX, double sourceY, double sourceWidth, double sourceHeight);
  PixelRect ellipse(double left, double top, double right, double bottom);
  PixelRect roundedBox(double left, double top, double right, double bottom, double cornerWidth,
                       double cornerHeight);
  PixelRect floodFill(double x, double y, Colour colour, FloodMode mode);
  // In-place whole-rectangle operations of the image commands.
  PixelRect invertRect(const PixelRect& rect);
  PixelRect mirrorHorizontally(const PixelRect& rect);
  PixelRect mirrorVertically(const PixelRect& rect);

  // --- damage ---
  // The union of rectangles changed since the last call, in pixels.
  PixelRect takeDamage();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace velmora
