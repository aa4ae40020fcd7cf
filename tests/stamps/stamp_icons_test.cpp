/*
 * Sends the library's drawings through the ICO writer and reader and compares the result with the
 * art they came from. stampIcoFile makes the file, decodeIcoEntries reads it back, and lettersOf
 * turns the decoded pixels into the art's own text form, so a mismatch shows up as two readable
 * drawings. The ready-made pictures from libraryStamps are checked the same way against the 32
 * pixel art.
 */
#include "stamps/stamp_icons.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/pictures/ico_decoder.h"
#include "platform/raster/pixel_format.h"
#include "support/pixel_compare.h"

namespace velmora {
namespace {

// An image as the art draws it: rows of palette letters, '.' for a clear pixel, '?' for a colour
// outside the palette.
std::string lettersOf(const PixelBuffer& pixels) {
  // The opening newline matches the layout of the art text, so the two can be compared as whole
  // strings.
  std::string rows = "\n";
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const Pixel pixel = pixels.row(y)[x];
      char letter = isTransparent(pixel) ? kStampTransparent : '?';
      for (const StampPaletteEntry& entry : stampPalette()) {
        // A clear pixel keeps its '.' whatever colour it carries; an opaque one that matches no
        // entry keeps '?', which fails the comparison.
        if (!isTransparent(pixel) && entry.colour == colourFromPixel(pixel)) letter = entry.letter;
      }
      rows += letter;
    }
    rows += '\n';
  }
  return rows;
}

TEST(StampIcons, EveryStampRoundTripsThroughOurIcoCodecAsA16ColourIconOfTwoSizes) {
  const auto library = stampLibraryArt();
  // One index runs through both lists below, so they must be equally long.
  ASSERT_EQ(libraryStamps().size(), library.size());
  for (std::size_t i = 0; i < library.size(); ++i) {
    const StampArt& art = library[i];
    SCOPED_TRACE(art.name);
    const QByteArray file = stampIcoFile(art);
    ASSERT_FALSE(file.isEmpty());
    const auto entries = decodeIcoEntries({reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size())});
    ASSERT_EQ(entries.size(), 2u);
    // A multiset ignores the order of the images in the file but still tells 16 and 32 from two of
    // the same size.
    std::multiset<int> sizes;
    for (const PictureLoad& entry : entries) {
      ASSERT_TRUE(entry.ok()) << entry.error.toStdString();
      ASSERT_TRUE(entry.picture.isIcon());
      const int size = entry.picture.width();
      ASSERT_EQ(entry.picture.height(), size);
      sizes.insert(size);
      EXPECT_EQ(lettersOf(*entry.picture.pixels()), size == 32 ? art.rows32 : art.rows16) << "at " << size;

      std::set<Pixel> colours;
      for (const Pixel p : testing::pixelsInOrder(*entry.picture.pixels())) {
        if (!isTransparent(p)) colours.insert(p);
      }
      EXPECT_LE(colours.size(), 16u) << "at " << size;
    }
    EXPECT_EQ(sizes, (std::multiset{16, 32}));

    // The library hands out the 32 x 32 image, as an icon so that its ground stays clear.
    const Picture& stamp = libraryStamps()[i];
    ASSERT_TRUE(stamp.isIcon());
    EXPECT_EQ(lettersOf(*stamp.pixels()), art.rows32);
  }
}

}  // namespace
}  // namespace velmora
