/*
 * Saves generated pictures as PNG, or in the format their name asks for, then checks the first
 * bytes on disk and the pixels a fresh load gives back. The first bytes show which format was
 * really written; the pixels show whether anything was lost on the way. Where a save cannot
 * succeed, the bitmap saver's message is the yardstick, and a shared list of faults drives the
 * last test.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "picture_file_test_support.h"
#include "platform/pictures/named_picture_save.h"
#include "platform/pictures/picture_file.h"
#include "platform/raster/pixel_buffer.h"
#include "support/save_faults.h"

namespace velmora {
namespace {

// Every channel runs through many values, so a lost bit or a swapped channel shows.
Picture manyColours(int width, int height) {
  // The masks hold each channel to 8 bits, so a large sum cannot spill into its neighbour: at x =
  // 299, y = 0 red is 2093 & 0xFF = 45. At (1, 1) red is 8, green 16 and blue 6.
  auto pixels = PixelBuffer::create(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels->writableRow(y)[x] = kOpaque | Pixel((x * 7 + y) & 0xFF) << 16 | Pixel((y * 13 + x * 3) & 0xFF) << 8 |
                                  Pixel((x * y + 5) & 0xFF);
  return Picture::bitmap(std::move(pixels));
}

TEST(PictureFilePngSave, APngReadsBackWithEveryPixelAsItWas) {
  QTemporaryDir dir;
  for (const QSize size : {QSize(1, 1), QSize(37, 23), QSize(300, 2)}) {
    SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
    const Picture picture = manyColours(size.width(), size.height());
    // The path is the same for each size, so the second and third saves replace an existing file.
    const QString path = dir.filePath(QStringLiteral("round trip.png"));
    ASSERT_TRUE(savePngFile(picture, path).ok());
    EXPECT_TRUE(test::fileContents(path).startsWith("\x89PNG\r\n\x1a\n"));
    const PictureLoad load = loadPictureFile(path);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_EQ(test::pixelsOf(load.picture), test::pixelsOf(picture));
  }
}

// The name's ending chooses the kind, whatever its case; only a last ".png" makes a PNG.
TEST(PictureFilePngSave, TheNamesEndingChoosesPngBmpOrIcon) {
  struct Case {
    const char* name;
    QByteArray head;
  };
  // The icon's head needs its length given: it begins with a zero byte, where a plain C string
  // would end, and an empty head would match any file.
  const QByteArray png("\x89PNG"), bmp("BM"), ico("\0\0\1\0", 4);
  const Case cases[] = {{"a.png", png},     {"b.PNG", png},  {"c.Png", png}, {"d.bmp.png", png}, {"e.png.bmp", bmp},
                        {"fpng", bmp},      {"g", bmp},      {"h.bmp", bmp}, {"i.pn", bmp},      {"j.ico", ico},
                        {"k.png.ico", ico}, {"l.ICO", ico}};
  QTemporaryDir dir;
  // Opaque pixels suit all three formats, so one comparison serves whichever the name chose.
  const Picture picture = manyColours(16, 16);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    ASSERT_TRUE(savePictureUnderName(picture, path).ok());
    EXPECT_TRUE(test::fileContents(path).startsWith(c.head));
    EXPECT_EQ(test::pixelsOf(loadPictureFile(path).picture), test::pixelsOf(picture));
  }
}

TEST(PictureFilePngSave, NothingToSaveOrNowhereToWriteIsToldAsForABitmap) {
  QTemporaryDir dir;
  // The two file names differ, so the messages can only be equal if they leave the name out.
  EXPECT_EQ(savePngFile(Picture(), dir.filePath(QStringLiteral("empty.png"))).error,
            saveBitmapFile(Picture(), dir.filePath(QStringLiteral("empty.bmp"))).error);
  const QString nowhere = dir.filePath(QStringLiteral("no such folder/picture.png"));
  EXPECT_EQ(savePngFile(manyColours(4, 4), nowhere).error, saveBitmapFile(manyColours(4, 4), nowhere).error);
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

class PngSaveFault : public ::testing::TestWithParam<test::SaveFault> {};

// A PNG goes through the same careful writing as a bitmap: the old file stays byte for byte,
// nothing is left beside it, and the reason is the system's own.
TEST_P(PngSaveFault, KeepsTheOldFileAndNamesTheSystemsReason) {
  const Picture picture = manyColours(400, 300);
  test::expectToldAndKept(
      test::saveUnderFault(GetParam(), [&picture](const QString& path) { return savePngFile(picture, path).error; }));
}

INSTANTIATE_TEST_SUITE_P(AllFaults, PngSaveFault, ::testing::ValuesIn(test::allSaveFaults()),
                         [](const auto& info) { return test::saveFaultName(info.param); });

}  // namespace
}  // namespace velmora
