/*
 * Turns letter art into icons by encoding each stamp as an ICO file in memory and decoding that
 * file again; the finished list is built once and shared by its callers.
 */
#include "stamps/stamp_icons.h"

#include <span>

#include "platform/pictures/ico_decoder.h"
#include "platform/pictures/ico_encoder.h"
#include "platform/raster/pixel_format.h"

namespace velmora {
namespace {

Picture iconFromRows(const char* rows, int size) {
  auto pixels = PixelBuffer::create(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The newlines count in the index: at size 32, x 0 of row 1 is rows[1 + 33], or rows[34].
      const auto colour = stampPaletteColour(stampArtLetter(rows, size, x, y));
      pixels->writableRow(y)[x] = colour ? pixelFromColour(*colour) : 0u;
    }
  }
  return Picture::icon(std::move(pixels));
}

}  // namespace

QByteArray stampIcoFile(const StampArt& art) {
  const Picture images[] = {iconFromRows(art.rows32, 32), iconFromRows(art.rows16, 16)};
  return encodeSixteenColourIco(images);
}

const std::vector<Picture>& libraryStamps() {
  static const std::vector<Picture> stamps = [] {
    std::vector<Picture> all;
    for (const StampArt& art : stampLibraryArt()) {
      const QByteArray file = stampIcoFile(art);
      // The decoder reads file's own bytes, so file must stay alive until the call returns.
      all.push_back(decodeIco({reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size())}).picture);
    }
    return all;
  }();
  return stamps;
}

}  // namespace velmora
