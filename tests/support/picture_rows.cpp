/*
 * Converts between rows of characters and pixel buffers, one character a pixel, with the legend
 * looked up by symbol one way and searched by colour the other.
 */
#include "picture_rows.h"

#include "platform/raster/pixel_buffer.h"
#include "platform/raster/pixel_format.h"

namespace velmora::testing {

Picture pictureFromRows(const PixelRows& rows, const ColourLegend& legend) {
  const int height = int(rows.size());
  // The first row sets the width, so no later row may be shorter; no rows give a picture of 0 by
  // 0.
  const int width = height == 0 ? 0 : int(rows.front().size());
  auto pixels = PixelBuffer::create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels->writableRow(y)[x] = pixelFromColour(legend.at(rows[y][x]));
  }
  return Picture::bitmap(std::move(pixels));
}

PixelRows rowsOf(const PixelBuffer& pixels, const ColourLegend& legend) {
  PixelRows rows(pixels.height(), std::string(pixels.width(), '?'));
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const Colour colour = colourFromPixel(pixels.row(y)[x]);
      // The search runs on after a match, so when two symbols share a colour the later one in the
      // map wins: 'a' and 'b' both red read back as 'b'.
      for (const auto& [symbol, legendColour] : legend) {
        if (legendColour == colour) rows[y][x] = symbol;
      }
    }
  }
  return rows;
}

}  // namespace velmora::testing
