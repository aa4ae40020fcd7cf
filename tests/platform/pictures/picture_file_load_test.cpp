#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "picture_file_builders.h"
#include "picture_file_test_support.h"
#include "platform/pictures/picture_file.h"

namespace velmora {
namespace {

using test::pixelsOf;
using test::appendU16;
using test::appendU32;
using test::bmpFile;

constexpr Pixel kWhite = 0xFFFFFFFF;

QByteArray palette(std::initializer_list<Pixel> colours) {
  QByteArray bytes;
  for (const Pixel colour : colours) appendU32(bytes, colour & 0xFFFFFF);
  return bytes;
}

TEST(PictureFileLoad, AnEmptyNameGivesAnEmptyPicture) {
  const PictureLoad load = loadPictureFile(QString());
  EXPECT_TRUE(load.ok());
  EXPECT_TRUE(load.picture.isEmpty());
}

TEST(PictureFileLoad, FilesThatCannotBeReadFailWithAReason) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString text = dir.filePath(QStringLiteral("notes.bmp"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Not a picture, whatever its name says.\n");
  file.close();
  const QString empty = dir.filePath(QStringLiteral("empty.bmp"));
  QFile(empty).open(QIODevice::WriteOnly);

  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {dir.filePath(QStringLiteral("missing.bmp")), QStringLiteral("The file does not exist.")},
      {dir.path(), QStringLiteral("This is a folder, not a file.")},
      {text, QStringLiteral("This is not a picture file Velmora can open.")},
      {empty, QStringLiteral("The file is empty.")},
  };
  for (const auto& c : cases) {
    const PictureLoad load = loadPictureFile(c.path);
    EXPECT_EQ(load.error, c.reason) << c.path.toStdString();
    EXPECT_TRUE(load.picture.isEmpty());
  }
}

// Each kind is told by its content: here a PNG and a GIF named as bitmaps. Their alpha is
// dropped, since only icons have transparency.
TEST(PictureFileLoad, PngJpegAndGifLoadThroughQtAsOpaqueBitmapsWhateverTheirName) {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(qRgba(10, 20, 30, 0));
  image.setPixel(2, 1, qRgba(200, 100, 50, 255));
  QByteArray png;
  QBuffer pngBuffer(&png);
  ASSERT_TRUE(image.save(&pngBuffer, "PNG"));
  QByteArray jpeg;
  QBuffer jpegBuffer(&jpeg);
  ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(&jpegBuffer, "JPEG"));
  // One red pixel: a two-colour table, then LZW codes clear, 0, end.
  const QByteArray gif = QByteArray::fromHex("474946383961010001008000" "00FF0000000000" "2C000000000100010000" "02024401003B");

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("picture.bmp"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(png);
  file.close();
  const PictureLoad fromPng = loadPictureFile(path);
  ASSERT_TRUE(fromPng.ok()) << fromPng.error.toStdString();
  EXPECT_EQ(fromPng.picture.kind(), Picture::Kind::Bitmap);
  EXPECT_EQ(pixelsOf(fromPng.picture), (std::vector<Pixel>{0xFF0A141E, 0xFF0A141E, 0xFF0A141E, 0xFF0A141E,
                                                           0xFF0A141E, 0xFFC86432}));

  const PictureLoad fromGif = decodePicture(gif);
  ASSERT_TRUE(fromGif.ok()) << fromGif.error.toStdString();
  EXPECT_EQ(pixelsOf(fromGif.picture), std::vector<Pixel>{0xFFFF0000});

  const PictureLoad fromJpeg = decodePicture(jpeg);
  ASSERT_TRUE(fromJpeg.ok()) << fromJpeg.error.toStdString();
  EXPECT_EQ(fromJpeg.picture.width(), 8);
}

// Qt refuses by default to allocate more than 128 MB for one image, which a real photo of
// 5800 x 5800 needs; ours are bounded by the size limit alone.
TEST(PictureFileLoad, APictureLargerThanQtsOwnAllocationLimitLoads) {
  QImage image(5800, 5800, QImage::Format_RGB32);
  image.fill(qRgb(1, 2, 3));
  QByteArray png;
  QBuffer buffer(&png);
  QImageWriter writer(&buffer, "png");
  writer.setCompression(1);
  ASSERT_TRUE(writer.write(image));
  const PictureLoad load = decodePicture(png);
  ASSERT_TRUE(load.ok()) << load.error.toStdString();
  EXPECT_EQ(load.picture.width(), 5800);
  EXPECT_EQ(load.picture.pixels()->row(5799)[5799], 0xFF010203u);
}

// The header alone decides: nothing is allocated for a picture over the limit, which is told
// with its size.
TEST(PictureFileLoad, PicturesOverTheSizeLimitAreRefusedFromTheirHeader) {
  const struct {
    const char* what;
    QByteArray file;
    const char* size;
  } cases[] = {
      {"BMP wider than a side may be", bmpFile(40000, 80000, 24, 0, {}, QByteArray(16, '\0')), "40000 x 80000"},
      {"BMP of too many pixels", bmpFile(30000, -30000, 32, 0, {}, QByteArray(16, '\0')), "30000 x 30000"},
      {"PNG", test::pngHeaderOnly(40000, 40000), "40000 x 40000"},
      {"PNG in an icon", test::icoFile({{0, 0, test::pngHeaderOnly(100000, 20)}}), "100000 x 20"},
  };
  for (const auto& c : cases) {
    const PictureLoad load = decodePicture(c.file);
    EXPECT_TRUE(load.error.startsWith(QStringLiteral("The picture is too large: %1 pixels").arg(QLatin1String(c.size))))
        << c.what << ": " << load.error.toStdString();
  }
}

TEST(PictureFileLoad, ATruncatedBitmapLoadsWhatItHoldsAndWhiteForTheRest) {
  SKIP_WITHOUT_TESTDATA();
  const QByteArray whole = test::fileContents(test::testdataPath(QStringLiteral("bmpsuite/g/rgb24.bmp")));
  const PictureLoad full = decodePicture(whole);
  ASSERT_TRUE(full.ok());
  const int width = full.picture.width();
  const int height = full.picture.height();
  const int stride = (width * 3 + 3) / 4 * 4;
  const int pixelOffset = 54;
  // Rows are stored bottom-up: keep the bottom 10 rows and the first 7 pixels of the next.
  const PictureLoad cut = decodePicture(whole.left(pixelOffset + 10 * stride + 7 * 3 + 2));
  ASSERT_TRUE(cut.ok()) << cut.error.toStdString();

  const PixelBuffer& expected = *full.picture.pixels();
  const PixelBuffer& actual = *cut.picture.pixels();
  for (int y = 0; y < height; ++y) {
    const int storedRow = height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const bool held = storedRow < 10 || (storedRow == 10 && x < 7);
      ASSERT_EQ(actual.row(y)[x], held ? expected.row(y)[x] : kWhite) << x << ", " << y;
    }
  }
}

// Past 16 million pixels a file's data must hold a byte for every 16 pixels of stored rows, every
// 128 pixels of run-length codes or every 4096 pixels of a GIF, or it is refused before its
// picture is made.
TEST(PictureFileLoad, AFileWhoseDataCannotCoverItsPictureIsRefusedAsCutShort) {
  constexpr int kWidth = 4096;
  constexpr int kHeight = 4097;  // just over 16 million pixels
  constexpr int kStride = kWidth / 8;
  QByteArray fullRuns;  // every row in runs of 255 pixels and a last one, then end of line
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; x += 255) fullRuns += QByteArray(1, char(std::min(255, kWidth - x))) + '\x01';
    fullRuns += QByteArray(2, '\0');
  }
  const QByteArray twoColours = palette({0x000000, 0xFFFFFF});
  const struct {
    const char* what;
    QByteArray file;
    bool opens;
  } cases[] = {
      {"1-bit rows, one given", bmpFile(kWidth, kHeight, 1, 0, twoColours, QByteArray(kStride, '\x55')), false},
      {"1-bit rows, half given", bmpFile(kWidth, kHeight, 1, 0, twoColours, QByteArray(kStride * (kHeight + 1) / 2, '\x55')), true},
      {"RLE8, end of bitmap alone", bmpFile(kWidth, kHeight, 8, 1, twoColours, QByteArray("\0\1", 2)), false},
      {"RLE4, end of line for every row", bmpFile(kWidth, kHeight, 4, 2, twoColours, QByteArray(2 * kHeight, '\0')), false},
      {"RLE8, every row in runs", bmpFile(kWidth, kHeight, 8, 1, twoColours, fullRuns), true},
      {"1-bit, 16 million pixels and one row", bmpFile(4096, 4096, 1, 0, twoColours, QByteArray(kStride, '\x55')), true},
      {"GIF screen of 4096 x 4097, 19 bytes", QByteArray::fromHex("47494638396100100110800000000000FFFFFF"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureLoad load = decodePicture(c.file);
    EXPECT_EQ(load.ok(), c.opens) << load.error.toStdString();
    if (!c.opens) {
      EXPECT_TRUE(load.error.startsWith(QLatin1String("The file is damaged: it is cut short: "))) << load.error.toStdString();
    }
  }
}

// A plain bitmap is decoded from its file a stretch of rows at a time. Wherever the file ends,
// mid-row, mid-stretch or inside the last row's padding, the picture must be the one its
// bytes decode to in memory.
TEST(PictureFileLoad, ABitmapReadFromItsFileInStretchesIsTheOneItsBytesDecodeTo) {
  std::mt19937 random(7);
  const auto randomBytes = [&random](qsizetype count) {
    QByteArray bytes(count, '\0');
    for (char& byte : bytes) byte = char(random());
    return bytes;
  };
  // 1001 pixels a row leave 24-bit rows one byte of padding; 600 rows are several megabytes.
  const int width = 1001, height = 600;
  const struct {
    const char* what;
    int bits;
    std::int32_t storedHeight;
    QByteArray palette;
  } kinds[] = {
      {"24-bit bottom-up", 24, height, {}},
      {"32-bit top-down", 32, -height, {}},
      {"1-bit", 1, height, palette({0x102030, 0xF0E0D0})},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("picture.bmp"));
  for (const auto& kind : kinds) {
    const qsizetype stride = (qsizetype(width) * kind.bits + 31) / 32 * 4;
    const QByteArray whole = bmpFile(width, kind.storedHeight, kind.bits, 0, kind.palette, randomBytes(stride * height));
    const qsizetype pixelsAt = whole.size() - stride * height;
    for (const qsizetype size : {whole.size(), whole.size() - 1, pixelsAt + stride * 250 + 7, pixelsAt + stride - 1,
                                 pixelsAt + 3}) {
      SCOPED_TRACE(std::string(kind.what) + ", " + std::to_string(size) + " bytes");
      const QByteArray bytes = whole.left(size);
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
      file.close();
      const PictureLoad fromFile = loadPictureFile(path);
      const PictureLoad fromMemory = decodePicture(bytes);
      EXPECT_EQ(fromFile.error, fromMemory.error);
      EXPECT_EQ(pixelsOf(fromFile.picture), pixelsOf(fromMemory.picture));
      // Both ways share the decoding of stretches, so the whole file is also held against Qt's
      // reading of it.
      if (size == whole.size()) {
        EXPECT_EQ(test::imageOf(fromFile.picture),
                  QImage::fromData(whole, "BMP").convertToFormat(QImage::Format_ARGB32));
      }
    }
  }
}

// Rows count from the bottom; a delta moves right and up; pixels the codes pass over, and
// all after an early end of the bitmap, are white.
TEST(PictureFileLoad, RunLengthCodesPlacePixelsAndLeaveSkippedOnesWhite) {
  constexpr Pixel R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = kWhite;
  const struct {
    const char* what;
    int bits;
    int compression;
    QByteArray codes;
    std::vector<Pixel> topDown;
  } cases[] = {
      {"RLE8", 8, 1,
       QByteArray::fromHex("0201"        // two green
                           "00020101"    // delta: one right, one up
                           "0102"        // a blue
                           "0000"        // end of line
                           "000300010200"  // three literal pixels, padded to a word
                           "0001"),      // end of bitmap
       {R, G, B, W, W, W, W, B, G, G, W, W}},
      {"RLE4", 4, 2,
       QByteArray::fromHex("0312"      // green, blue, green
                           "0000"      // end of line
                           "00030120"  // literal red, green, blue; the last nibble pads
                           "0000"
                           "0210"      // green, red, then the data ends before its end code
                           ),
       {G, R, W, W, R, G, B, W, G, B, G, W}},
      {"runs past the right edge are dropped", 8, 1, QByteArray::fromHex("06010000" "0102" "0001"),
       {W, W, W, W, B, W, W, W, G, G, G, G}},
  };
  for (const auto& c : cases) {
    const PictureLoad load = decodePicture(bmpFile(4, 3, c.bits, c.compression, palette({R, G, B}), c.codes));
    ASSERT_TRUE(load.ok()) << c.what << ": " << load.error.toStdString();
    EXPECT_EQ(pixelsOf(load.picture), c.topDown) << c.what;
  }
}

// Each channel is scaled from its own width to 8 bits: its largest value is 255.
TEST(PictureFileLoad, BitfieldChannelsOfAnyWidthScaleToEightBits) {
  const struct {
    const char* what;
    int bits;
    std::uint32_t red, green, blue;
    std::uint32_t stored;
    Pixel expected;
  } cases[] = {
      {"5-5-5 white", 16, 0x7C00, 0x03E0, 0x001F, 0x7FFF, 0xFFFFFFFF},
      {"5-6-5 green", 16, 0xF800, 0x07E0, 0x001F, 0x07E0, 0xFF00FF00},
      {"5-bit 16 of 31", 16, 0xF800, 0x07E0, 0x001F, 0x8000, 0xFF840000},
      {"no blue bits at all", 16, 0xFF00, 0x00FF, 0, 0xFFFF, 0xFFFFFF00},
      {"10-bit 512 of 1023", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0x20000000, 0xFF800000},
      {"1-bit channels", 32, 0x4, 0x2, 0x1, 0x5, 0xFFFF00FF},
      {"high bits, blue first", 32, 0x0000FF00, 0x00FF0000, 0xFF000000, 0x11223344, 0xFF332211},
  };
  for (const auto& c : cases) {
    QByteArray masks;
    appendU32(masks, c.red);
    appendU32(masks, c.green);
    appendU32(masks, c.blue);
    QByteArray pixel;
    appendU32(pixel, c.stored);
    if (c.bits == 16) pixel = pixel.left(2) + QByteArray(2, '\0');
    const PictureLoad load = decodePicture(bmpFile(1, 1, c.bits, 3, masks, pixel));
    ASSERT_TRUE(load.ok()) << c.what << ": " << load.error.toStdString();
    EXPECT_EQ(pixelsOf(load.picture), std::vector<Pixel>{c.expected}) << c.what;
  }
}

TEST(PictureFileLoad, NotableDamagedFilesFailWithTheirReason) {
  SKIP_WITHOUT_TESTDATA();
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"b/reallybig.bmp", "The picture is too large: 3000000 x 2000000 pixels"},
      {"b/badbitcount.bmp", "The file is damaged: its bit depth of 30000 is not valid."},
      {"b/rletopdown.bmp", "The file is damaged: its compressed rows run top-down"},
      {"b/badwidth.bmp", "The file is damaged: its width or height is not a positive number."},
      {"q/rgba64.bmp", "Velmora cannot open bitmaps stored with 64 bits a pixel."},
      {"q/rgb24rle24.bmp", "Velmora cannot open bitmaps stored with RLE24 compression."},
  };
  for (const auto& c : cases) {
    const PictureLoad load = loadPictureFile(test::testdataPath(QStringLiteral("bmpsuite/") + QLatin1String(c.file)));
    EXPECT_TRUE(load.error.startsWith(QLatin1String(c.reason))) << c.file << ": " << load.error.toStdString();
  }
}

}  // namespace
}  // namespace velmora
