/*
 * Converts pixels to text and text to pictures, so that tests can compare drawings as strings.
 * Both artOf and art end each row with a newline, so a surface and its expected rows match exactly
 * when their letters do.
 */
#include "surface_art.h"

#include <cstring>
#include <utility>

namespace velmora::test {
namespace {

char letterOf(Colour colour) {
  switch (colour) {
    case kWhite: return '.';
    case kBlack: return '#';
    case kRed: return 'r';
    case kBlue: return 'b';
    case kLightGrey: return 'g';
    default: return '?';
  }
}

Colour colourOf(char letter) {
  switch (letter) {
    case '#': return kBlack;
    case 'r': return kRed;
    case 'b': return kBlue;
    case 'g': return kLightGrey;
    // Besides '.', a letter with no case of its own becomes white, so '?' does not survive a round
    // trip.
    default: return kWhite;
  }
}

}  // namespace

std::string artOf(const PixelBuffer& pixels) {
  std::string out;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) out += letterOf(colourFromPixel(pixels.row(y)[x]));
    out += '\n';
  }
  return out;
}

std::string artOf(const DrawingSurface& surface) { return artOf(surface.pixels()); }

std::string art(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* row : rows) {
    out += row;
    out += '\n';
  }
  return out;
}

Picture pictureOf(std::initializer_list<const char*> rows, bool icon) {
  const int height = int(rows.size());
  // The first row sets the width; each later row needs at least as many characters, because the
  // loop reads that many from it.
  const int width = height > 0 ? int(std::strlen(*rows.begin())) : 0;
  auto pixels = PixelBuffer::create(width, height);
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; x < width; ++x) {
      pixels->writableRow(y)[x] = icon && row[x] == ' ' ? 0u : pixelFromColour(colourOf(row[x]));
    }
    ++y;
  }
  return icon ? Picture::icon(std::move(pixels)) : Picture::bitmap(std::move(pixels));
}

}  // namespace velmora::test
