/*
 * Makes test pictures, puts them on the canvas and compares or prints what is there. patternColour
 * is the one source of the pattern, so a test can ask it what colour to expect at a point of a
 * patternPicture without keeping a copy of the picture.
 */
#include "canvas_pictures.h"

#include <cstring>

#include "commands/unsaved_changes.h"
#include "model/canvas_size.h"
#include "pixel_compare.h"
#include "platform/raster/pixel_format.h"

namespace velmora::testing {

Picture plainPicture(int width, int height, Colour colour) {
  return Picture::bitmap(PixelBuffer::filled(width, height, pixelFromColour(colour)));
}

// Pixel (2, 1) gets red 14, green 13 and blue 9; one step to the right adds 7 to red and 3 to
// blue.
Colour patternColour(int x, int y) { return rgbColour(x * 7, y * 13, (x + y) * 3); }

Picture patternPicture(int width, int height) {
  auto pixels = PixelBuffer::create(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels->writableRow(y)[x] = pixelFromColour(patternColour(x, y));
  return Picture::bitmap(std::move(pixels));
}

void openOnCanvas(MainContext& context, const Picture& picture) {
  setCanvasPicture(context, picture);
  context.surfaces.mirror.setPicture(picture);
  context.session.baseScaleWidth = float(picture.width());
  context.session.baseScaleHeight = float(picture.height());
  // As a picture opened from a file: nothing to save yet.
  pictureMatchesFile(context, QString());
}

bool samePixels(const Picture& a, const Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  // Two pictures without pixels count as equal, and this must be settled before pixels() is
  // dereferenced below.
  if (a.isEmpty()) return true;
  return samePixels(*a.pixels(), *b.pixels());
}

std::vector<std::string> pixelArt(const DrawingSurface& surface, const PixelRect& area, const Legend& legend) {
  std::vector<std::string> rows;
  // The right and bottom edges are left out: an area from 10 to 13 gives three characters a row.
  for (int y = area.top; y < area.bottom; ++y) {
    std::string row;
    for (int x = area.left; x < area.right; ++x) {
      const Colour colour = surface.readPoint(x, y);
      char symbol = '?';
      // The search does not stop at a match, so of two legend entries with the same colour the
      // later one wins.
      for (const auto& [key, value] : legend)
        if (value == colour) symbol = key;
      row += symbol;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace velmora::testing
