#include <QImage>
#include <gtest/gtest.h>

#include "picture_file_builders.h"
#include "picture_file_test_support.h"
#include "platform/pictures/byte_reader.h"
#include "platform/pictures/ico_decoder.h"
#include "platform/pictures/ico_encoder.h"
#include "platform/pictures/picture_file.h"

namespace velmora {
namespace {

using test::pixelsOf;
using test::appendU32;

constexpr Pixel kClear = 0;  // how a transparent pixel of an icon reads

QString icoPath(const char* name) { return test::testdataPath(QStringLiteral("ico/") + QLatin1String(name)); }

// A bitmap icon entry: a 40-byte header whose height counts the mask, colours, then the mask.
QByteArray bitmapEntry(int width, int height, int bits, const QByteArray& colours, const QByteArray& mask) {
  return test::infoHeader(width, 2 * height, bits, 0) + colours + mask;
}

// The same file cut down to its entry `index`, so the entry can be decoded on its own.
QByteArray withOnlyEntry(const QByteArray& file, int index) {
  const ByteReader reader({reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size())});
  const std::uint64_t at = 6 + 16 * std::uint64_t(index);
  const int width = reader.u8(at);
  const int height = reader.u8(at + 1);
  const qsizetype offset = qsizetype(reader.u32(at + 12));
  const qsizetype size = std::min<qsizetype>(reader.u32(at + 8), file.size() - offset);
  return test::icoFile({{width, height, file.mid(offset, size)}});
}

// Rows are stored bottom-up, colours and mask alike; a set mask bit makes its pixel clear.
// 32-bit icons use their alpha instead, unless all of it is zero.
TEST(PictureFileIco, TransparencyComesFromTheAndMaskOrFromAlpha) {
  QByteArray twoRowsOf24Bits = QByteArray::fromHex("0000FF" "00FF00" "0000"    // bottom: red, green
                                                    "FF0000" "FFFFFF" "0000");  // top: blue, white
  const QByteArray maskBottomLeft = QByteArray::fromHex("80000000" "00000000");
  QByteArray alphas;
  for (const std::uint32_t pixel : {0x40112233u, 0xC0445566u, 0x7F000000u, 0x80FFFFFFu}) appendU32(alphas, pixel);
  QByteArray alphaAllZero;
  for (const std::uint32_t pixel : {0x00112233u, 0x00445566u, 0x00778899u, 0x00AABBCCu}) appendU32(alphaAllZero, pixel);
  const QByteArray maskTopRight = QByteArray::fromHex("00000000" "40000000");

  const struct {
    const char* what;
    QByteArray entry;
    std::vector<Pixel> topDown;
  } cases[] = {
      {"24-bit with AND mask", bitmapEntry(2, 2, 24, twoRowsOf24Bits, maskBottomLeft),
       {0xFF0000FF, 0xFFFFFFFF, kClear, 0xFF00FF00}},
      {"32-bit alpha, half and above opaque; the mask is ignored", bitmapEntry(2, 2, 32, alphas, maskBottomLeft),
       {kClear, 0xFFFFFFFF, kClear, 0xFF445566}},
      {"32-bit with alpha all zero uses its mask", bitmapEntry(2, 2, 32, alphaAllZero, maskTopRight),
       {0xFF778899, kClear, 0xFF112233, 0xFF445566}},
  };
  for (const auto& c : cases) {
    const PictureLoad load = decodePicture(test::icoFile({{2, 2, c.entry}}));
    ASSERT_TRUE(load.ok()) << c.what << ": " << load.error.toStdString();
    EXPECT_EQ(load.picture.kind(), Picture::Kind::Icon) << c.what;
    EXPECT_EQ(pixelsOf(load.picture), c.topDown) << c.what;
  }
}

// The 32 x 32 entry with the most colours wins, else the largest; a broken entry is passed
// over for the next best; equal entries go by directory order.
TEST(PictureFileIco, LoadsTheBestEntryThatCanBeRead) {
  SKIP_WITHOUT_TESTDATA();
  const struct {
    const char* file;
    int entry;
  } cases[] = {
      {"multiple_entries_with_different_bit_depth.ico", 6},  // 32 x 32 at 32 bits, after 4 and 8
      {"trunc_multiple_entries_8000.ico", 3},  // the 32-bit one lies past the end: 8 bits
      {"smile.ico", 0},
      {"pillow.ico", 2},  // its 32 x 32 entry, not its 256 x 256 PNG
      {"crafted_offset_zero.ico", 1},  // the first points into the directory
      {"two-entry-order-test.ico", 0},
  };
  for (const auto& c : cases) {
    const QByteArray file = test::fileContents(icoPath(c.file));
    const PictureLoad load = decodePicture(file);
    const PictureLoad entry = decodePicture(withOnlyEntry(file, c.entry));
    ASSERT_TRUE(load.ok()) << c.file << ": " << load.error.toStdString();
    ASSERT_TRUE(entry.ok()) << c.file << ": " << entry.error.toStdString();
    EXPECT_EQ(pixelsOf(load.picture), pixelsOf(entry.picture)) << c.file;
  }

  const auto solid = [](int side, Pixel colour) {
    const QByteArray file = encodeIco(Picture::icon(PixelBuffer::filled(side, side, colour)));
    return test::IconImage{side, side, file.mid(22)};
  };
  const PictureLoad largest = decodePicture(test::icoFile({solid(16, 0xFF111111), solid(48, 0xFF222222), solid(24, 0xFF333333)}));
  ASSERT_TRUE(largest.ok()) << largest.error.toStdString();
  EXPECT_EQ(largest.picture.width(), 48);
}

// This icon holds the BMP suite's picture behind a version 5 header, with an AND mask: where
// it is opaque it must show the suite's rendering, upright.
TEST(PictureFileIco, AVersion5IconShowsThePictureItHolds) {
  SKIP_WITHOUT_TESTDATA();
  const PictureLoad load = loadPictureFile(icoPath("bmp_v5_with_icc.ico"));
  ASSERT_TRUE(load.ok()) << load.error.toStdString();
  const QImage reference = QImage(test::testdataPath(QStringLiteral("bmpsuite/html/rgb24.png"))).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(QSize(load.picture.width(), load.picture.height()), reference.size());
  int opaque = 0;
  int wrong = 0;
  for (int y = 0; y < reference.height(); ++y) {
    for (int x = 0; x < reference.width(); ++x) {
      const Pixel ours = load.picture.pixels()->row(y)[x];
      if (ours == kClear) continue;
      ++opaque;
      wrong += ours != reference.pixel(x, y);
    }
  }
  EXPECT_GT(opaque, reference.width() * reference.height() / 2);
  EXPECT_EQ(wrong, 0);
}

// Sizes as the directory and the bitmap header tell them, damaged ones included: the header
// counts when it is sane and its pixels are in the file, else the directory does, so no
// damaged size makes us allocate much.
TEST(PictureFileIco, SizesComeFromTheHeaderOnlyWhenItsPixelsAreThere) {
  SKIP_WITHOUT_TESTDATA();
  const struct {
    const char* file;
    int width;
    int height;  // 0: fails with a reason
  } cases[] = {
      {"hopper_256x256.ico", 256, 256},
      {"bmp-32bpp-biWidth=biHeight=0.ico", 16, 16},
      {"bmp-biHeight=1.ico", 1, 1},
      {"decompression_bomb.ico", 16, 16},
      {"hopper_unexpected.ico", 16, 16},
      {"bmp_v5_with_icc.ico", 127, 64},
      {"lenient-bpp.ico", 256, 256},
      {"crafted_negative_height.ico", 16, 16},
      {"crafted_dib_40000x40000_32bpp.ico", 0, 0},
      {"trunc_hopper_256x256_100000.ico", 0, 0},
      {"trunc_pillow_40000.ico", 0, 0},
      {"crafted_header_only.ico", 0, 0},
      {"no_cursors.cur", 0, 0},
      {"oss-fuzz-26694.ico", 0, 0},
  };
  for (const auto& c : cases) {
    const PictureLoad load = loadPictureFile(icoPath(c.file));
    EXPECT_EQ(load.ok(), c.height > 0) << c.file << ": " << load.error.toStdString();
    EXPECT_EQ(load.picture.width(), c.width) << c.file;
    EXPECT_EQ(load.picture.height(), c.height) << c.file;
  }
}

// Odd widths pad both the 4-bit rows and the mask rows; a fault in either shifts the pixels of
// the next row or makes the wrong ones clear.
TEST(PictureFileIco, SixteenColourIconsKeepEveryImageTheirPixelsAndTheirClearPixels) {
  const auto icon = [](int width, int height, std::vector<Pixel> topDown) {
    auto pixels = PixelBuffer::create(width, height);
    for (int y = 0; y < height; ++y)
      std::copy_n(topDown.begin() + std::ptrdiff_t(y) * width, width, pixels->writableRow(y));
    return Picture::icon(std::move(pixels));
  };
  const Picture images[] = {
      icon(3, 2, {0xFFFF0000, kClear, 0xFF00FF00, kClear, 0xFF0000FF, 0xFFFF0000}),
      icon(1, 3, {kClear, 0xFF123456, 0xFF00FF00}),
  };
  const QByteArray file = encodeSixteenColourIco(images);
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size()));
  const std::vector<PictureLoad> entries = decodeIcoEntries(bytes);
  ASSERT_EQ(entries.size(), 2u);
  for (const PictureLoad& entry : entries) {
    ASSERT_TRUE(entry.ok()) << entry.error.toStdString();
    const Picture& original = entry.picture.width() == 3 ? images[0] : images[1];
    EXPECT_EQ(pixelsOf(entry.picture), pixelsOf(original)) << entry.picture.width() << " wide";
  }
  const ByteReader reader(bytes);
  for (const int entry : {0, 1}) {
    EXPECT_EQ(reader.u8(6 + 16 * entry + 2), 16) << "palette colours of entry " << entry;
    EXPECT_EQ(reader.u16(6 + 16 * entry + 6), 4) << "bits a pixel of entry " << entry;
  }

  std::vector<Pixel> seventeen(17);
  for (std::size_t i = 0; i < seventeen.size(); ++i) seventeen[i] = kOpaque | Pixel(i);
  const Picture tooColourful[] = {icon(17, 1, seventeen)};
  EXPECT_TRUE(encodeSixteenColourIco(tooColourful).isEmpty());
}

}  // namespace
}  // namespace velmora
