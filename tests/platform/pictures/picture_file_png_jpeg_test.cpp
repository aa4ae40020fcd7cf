#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <iostream>

#include "picture_file_builders.h"
#include "picture_file_test_support.h"
#include "platform/pictures/byte_reader.h"
#include "platform/pictures/ico_directory.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/png_chunks.h"
#include "png_jpeg_writers.h"

namespace velmora {
namespace {

// What Qt's reader made of a picture: our pictures came from it before PNG and JPEG had
// decoders of their own, and must come out the same.
Picture qtReference(const QByteArray& bytes, bool icon) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  QImageReader::setAllocationLimit(0);
  const QImage image = reader.read();
  return icon ? iconFromImage(image) : bitmapFromImage(image);
}

constexpr std::int64_t kComparedPixels = std::int64_t{4096} * 4096;

std::int64_t declaredPixels(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  const QSize size = QImageReader(&buffer).size();
  return std::int64_t(size.width()) * size.height();
}

// Loads the bytes both from memory and from a file, which must agree.
PictureLoad loadBothWays(const QByteArray& bytes) {
  const PictureLoad fromBytes = decodePicture(bytes);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("picture"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  const PictureLoad fromFile = loadPictureFile(path);
  EXPECT_EQ(fromBytes.error, fromFile.error);
  EXPECT_TRUE(testing::samePicture(fromBytes.picture, fromFile.picture));
  return fromFile;
}

void expectAsQtReadsIt(const QByteArray& bytes) {
  const Picture reference = qtReference(bytes, false);
  ASSERT_FALSE(reference.isEmpty());
  const PictureLoad load = loadBothWays(bytes);
  ASSERT_TRUE(load.ok()) << load.error.toStdString();
  EXPECT_EQ(load.picture.kind(), Picture::Kind::Bitmap);
  EXPECT_TRUE(testing::samePicture(load.picture, reference));
}

TEST(PictureFilePngJpeg, EveryKindOfPngOpensWithThePixelsQtGaveIt) {
  using test::PngLayout;
  const struct {
    const char* what;
    PngLayout layout;
  } cases[] = {
      {"grey 1-bit", {37, 11, PNG_COLOR_TYPE_GRAY, 1}},
      {"grey 2-bit", {37, 11, PNG_COLOR_TYPE_GRAY, 2}},
      {"grey 4-bit with a transparent grey", {37, 11, PNG_COLOR_TYPE_GRAY, 4, false, true}},
      {"grey 8-bit", {37, 11, PNG_COLOR_TYPE_GRAY, 8}},
      {"grey 16-bit", {37, 11, PNG_COLOR_TYPE_GRAY, 16}},
      {"grey and alpha", {37, 11, PNG_COLOR_TYPE_GRAY_ALPHA, 8}},
      {"grey and alpha 16-bit", {37, 11, PNG_COLOR_TYPE_GRAY_ALPHA, 16}},
      {"palette 1-bit", {37, 11, PNG_COLOR_TYPE_PALETTE, 1}},
      {"palette 4-bit with transparency", {37, 11, PNG_COLOR_TYPE_PALETTE, 4, false, true}},
      {"palette 8-bit with transparency", {37, 11, PNG_COLOR_TYPE_PALETTE, 8, false, true}},
      {"RGB", {37, 11, PNG_COLOR_TYPE_RGB, 8}},
      {"RGB with a transparent colour", {37, 11, PNG_COLOR_TYPE_RGB, 8, false, true}},
      {"RGB 16-bit", {37, 11, PNG_COLOR_TYPE_RGB, 16}},
      {"RGBA", {37, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8}},
      {"RGBA 16-bit", {37, 11, PNG_COLOR_TYPE_RGB_ALPHA, 16}},
      {"interlaced RGBA", {37, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8, true}},
      {"interlaced palette 2-bit", {37, 11, PNG_COLOR_TYPE_PALETTE, 2, true, true}},
      {"interlaced grey 16-bit", {5, 3, PNG_COLOR_TYPE_GRAY, 16, true}},
      {"one pixel, interlaced", {1, 1, PNG_COLOR_TYPE_RGB, 8, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectAsQtReadsIt(test::pngBytes(c.layout));
  }
}

// An icon's PNG entries keep their transparency: pixels of at least half alpha stay, the
// others become transparent.
TEST(PictureFilePngJpeg, PngEntriesOfAnIconKeepTheTransparencyQtGaveThem) {
  using test::PngLayout;
  const PngLayout layouts[] = {
      {16, 16, PNG_COLOR_TYPE_RGB_ALPHA, 8},
      {16, 16, PNG_COLOR_TYPE_RGB_ALPHA, 16, true},
      {16, 16, PNG_COLOR_TYPE_PALETTE, 8, false, true},
      {16, 16, PNG_COLOR_TYPE_GRAY_ALPHA, 16},
      {16, 16, PNG_COLOR_TYPE_GRAY, 8, false, true},
      {16, 16, PNG_COLOR_TYPE_RGB, 8},
  };
  for (const PngLayout& layout : layouts) {
    SCOPED_TRACE(layout.colourType * 100 + layout.bitDepth);
    const QByteArray png = test::pngBytes(layout);
    const PictureLoad load = decodePicture(test::icoFile({{16, 16, png}}));
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_EQ(load.picture.kind(), Picture::Kind::Icon);
    EXPECT_TRUE(testing::samePicture(load.picture, qtReference(png, true)));
  }
}

TEST(PictureFilePngJpeg, EveryKindOfJpegOpensWithThePixelsQtGaveIt) {
  using test::JpegLayout;
  const struct {
    const char* what;
    JpegLayout layout;
  } cases[] = {
      {"4:4:4", {61, 37, 3, 1, 1}},
      {"4:2:0", {61, 37, 3, 2, 2}},
      {"4:2:2", {61, 37, 3, 2, 1}},
      {"grey", {61, 37, 1, 1, 1}},
      {"progressive 4:2:0", {61, 37, 3, 2, 2, true}},
      {"progressive grey", {61, 37, 1, 1, 1, true}},
      {"arithmetic coding", {61, 37, 3, 2, 2, false, true}},
      {"CMYK", {61, 37, 4, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectAsQtReadsIt(test::jpegBytes(c.layout));
  }
}

// A photo shows the way up its camera recorded, turned or mirrored as the Exif block says.
TEST(PictureFilePngJpeg, AJpegIsTurnedTheWayItsExifBlockSays) {
  for (int orientation = 1; orientation <= 8; ++orientation) {
    SCOPED_TRACE(orientation);
    const QByteArray jpeg = test::jpegBytes({13, 7, 3, 2, 2, false, false, orientation});
    expectAsQtReadsIt(jpeg);
    const PictureLoad load = decodePicture(jpeg);
    EXPECT_EQ(load.picture.width(), orientation >= 5 ? 7 : 13);
  }
  const QByteArray cmykTurned = test::jpegBytes({13, 7, 4, 1, 1, false, false, 6});
  expectAsQtReadsIt(cmykTurned);
}

// A JPEG that ends early opens with the rows it holds and grey below them, as the library
// decodes it; a PNG cut short is refused, within its chunks or between them.
TEST(PictureFilePngJpeg, APictureCutShortOpensAsBeforeOrIsRefused) {
  const QByteArray jpeg = test::jpegBytes({200, 120, 3, 2, 2});
  expectAsQtReadsIt(jpeg.left(jpeg.size() / 2));
  const QByteArray progressive = test::jpegBytes({200, 120, 3, 2, 2, true});
  expectAsQtReadsIt(progressive.left(progressive.size() / 2));

  const QByteArray png = test::pngBytes({300, 300, PNG_COLOR_TYPE_RGB, 8});
  const qsizetype firstImageData = 33;
  const qsizetype afterFirstImageData = firstImageData + 12 + qsizetype(pngU32(std::span(reinterpret_cast<const std::uint8_t*>(png.constData()) + firstImageData, 4)));
  ASSERT_LT(afterFirstImageData, png.size() - 100);
  for (const qsizetype size : {png.size() / 2, afterFirstImageData}) {
    const PictureLoad load = loadBothWays(png.left(size));
    EXPECT_TRUE(load.picture.isEmpty());
    EXPECT_TRUE(load.error.startsWith(QLatin1String("The file is damaged: "))) << load.error.toStdString();
  }
}

// Data too short to hold the picture it declares is refused before the picture is made: a
// JPEG spends at least a bit on each 8 x 8 block, deflate at least a byte on 1032.
TEST(PictureFilePngJpeg, DataTooShortForItsDeclaredPictureIsRefusedAsCutShort) {
  QByteArray jpeg = test::jpegBytes({16, 16, 3, 1, 1});
  const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("FFC0"));
  ASSERT_GT(frame, 0);
  // Height, then width, after the marker, its length and the sample precision.
  jpeg[frame + 5] = char(18000 >> 8);
  jpeg[frame + 6] = char(18000 & 0xFF);
  jpeg[frame + 7] = char(24000 >> 8);
  jpeg[frame + 8] = char(24000 & 0xFF);

  QByteArray png = test::pngBytes({16, 16, PNG_COLOR_TYPE_GRAY, 8, false, false, 9, true});
  // IHDR's width and height, then a CRC the library checks.
  png.replace(16, 8, QByteArray::fromHex("00005DC000004650"));
  png.replace(29, 4, QByteArray(4, '\0'));
  const QByteArray ihdr = png.mid(12, 17);
  const std::uint32_t crc = std::uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(ihdr.constData()), uInt(ihdr.size())));
  for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));

  for (const QByteArray& file : {jpeg, png}) {
    const PictureLoad load = loadBothWays(file);
    EXPECT_EQ(load.error, QStringLiteral("The file is damaged: it is cut short."));
  }
}

// Deflate's best: a picture of one colour that compresses as far as it can still opens.
TEST(PictureFilePngJpeg, APngOfZerosAtDeflatesBestRatioStillOpens) {
  const QByteArray png = test::pngBytes({4000, 1500, PNG_COLOR_TYPE_GRAY, 8, false, false, 9, true});
  const PictureLoad load = decodePicture(png);
  ASSERT_TRUE(load.ok()) << load.error.toStdString();
  EXPECT_EQ(load.picture.pixels()->row(1499)[3999], 0xFF000000u);
}

// A side chunk longer than any real one is refused from its length, without reading the file
// it claims (here 1.5 GB, sparse on disk).
TEST(PictureFilePngJpeg, AHugeSideChunkIsRefusedFromItsLength) {
  const QByteArray png = test::pngBytes({1, 1, PNG_COLOR_TYPE_RGB, 8});
  QByteArray head = png.left(33);
  test::appendBigEndianU32(head, 1500u << 20);
  head.append("tEXt");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("long-text.png"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(head);
  ASSERT_TRUE(file.resize(head.size() + (qint64{1500} << 20) + 4));
  file.close();
  const PictureLoad load = loadPictureFile(path);
  EXPECT_EQ(load.error, QStringLiteral("The file is damaged: one of its chunks claims more than 64 MB."));
}

// The pictures that once troubled a loader, and the outside suites' PNG icons, open as Qt
// opened them.
TEST(PictureFilePngJpeg, TestPicturesOpenAsQtOpenedThem) {
  int compared = 0;
  QDirIterator regressions(QStringLiteral(VELMORA_REGRESSIONS_DIR "/pictures"), QDir::Files);
  while (regressions.hasNext()) {
    const QByteArray bytes = test::fileContents(regressions.next());
    if (!bytes.startsWith("\x89PNG") && !bytes.startsWith("\xFF\xD8")) continue;
    // The few bytes declaring a huge picture, which Qt took many seconds over, are now refused.
    if (declaredPixels(bytes) > kComparedPixels) continue;
    const Picture reference = qtReference(bytes, false);
    if (reference.isEmpty() || !fitsPictureLimit(reference.width(), reference.height())) continue;
    SCOPED_TRACE(regressions.fileName().toStdString());
    expectAsQtReadsIt(bytes);
    ++compared;
  }
  if (!test::testdataPresent()) {
    std::cout << "The outside test pictures are absent (no folder " << test::testdataFolder().toStdString()
              << "): only our own were compared.\n";
    return;
  }
  QDirIterator suites(test::testdataFolder(), {QStringLiteral("*.ico")}, QDir::Files, QDirIterator::Subdirectories);
  while (suites.hasNext()) {
    const QString path = suites.next();
    const QByteArray bytes = test::fileContents(path);
    const auto file = std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    const ByteReader reader(file);
    for (const IconEntry& entry : readIconDirectory(reader).entries) {
      if (!entry.png) continue;
      const QByteArray png = bytes.mid(qsizetype(entry.offset));
      const Picture reference = qtReference(png, true);
      if (reference.isEmpty()) continue;
      SCOPED_TRACE(path.toStdString());
      const PictureLoad load = decodePicture(test::icoFile({{entry.width, entry.height, png}}));
      EXPECT_TRUE(testing::samePicture(load.picture, reference)) << load.error.toStdString();
      ++compared;
    }
  }
  std::cout << compared << " test pictures compared with Qt's reading of them.\n";
}

}  // namespace
}  // namespace velmora
