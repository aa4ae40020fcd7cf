/*
 * Saves patterned pictures as BMP and ICO files and checks them from several sides: header fields
 * at their byte offsets, a reload through the loader, and for bitmaps Qt's own reader. The
 * remaining tests cover which format is picked, paths that cannot be written, and a write that
 * runs out of room. That last one forks a child to do the save, while the parent judges the folder
 * it leaves behind.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "picture_file_test_support.h"
#include "platform/pictures/byte_reader.h"
#include "platform/pictures/picture_file.h"

namespace velmora {
namespace {

using test::pixelsOf;
// With withClearPixels, pixels where x + 2y is a multiple of 5 become 0, such as (0, 0), (3, 1)
// and (1, 2). They carry no colour at all, so an exact comparison never depends on colour hidden
// under transparency. Channels are not masked one by one: high bits of a large sum mix into the
// next channel, which only varies the pattern.
std::shared_ptr<PixelBuffer> patterned(int width, int height, bool withClearPixels) {
  auto pixels = PixelBuffer::create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel colour = kOpaque | Pixel(x * 37 + y * 11) << 16 | Pixel(x * 5 ^ y * 3) << 8 | Pixel(x + y * 7);
      pixels->writableRow(y)[x] = withClearPixels && (x + 2 * y) % 5 == 0 ? 0 : (colour & (kOpaque | 0xFFFFFF));
    }
  }
  return pixels;
}

// A failed ASSERT leaves only this helper, not the test that called it. The file closes on return,
// so the contents are on disk before the caller goes on.
void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

// Widths cover every row padding; the tall one spans several of the encoder's row blocks.
TEST(PictureFileSave, ABitmapSavesAs24BitBmpThatReadsBackTheSame) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(4, 1), QSize(5, 4), QSize(1000, 700)}) {
    SCOPED_TRACE(size.width());
    const Picture picture = Picture::bitmap(patterned(size.width(), size.height(), false));
    const QString path = dir.filePath(QStringLiteral("saved.bmp"));
    const FileResult saved = saveBitmapFile(picture, path);
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();

    const QByteArray file = test::fileContents(path);
    const ByteReader header({reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size())});
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16, width 4 needs 12
    // and stays at 12. A 5 x 4 picture is therefore 54 + 16 * 4 = 118 bytes.
    const std::uint32_t stride = (std::uint32_t(size.width()) * 3 + 3) / 4 * 4;
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    EXPECT_EQ(header.u32(2), std::uint32_t(file.size()));
    EXPECT_EQ(header.u32(10), 54u);
    EXPECT_EQ(header.u32(14), 40u);
    EXPECT_EQ(header.i32(18), size.width());
    EXPECT_EQ(header.i32(22), size.height());  // positive: bottom-up
    EXPECT_EQ(header.u16(26), 1u);
    EXPECT_EQ(header.u16(28), 24u);
    EXPECT_EQ(header.u32(30), 0u);
    EXPECT_EQ(header.u32(34), stride * std::uint32_t(size.height()));
    EXPECT_EQ(header.u32(38), 2835u);
    EXPECT_EQ(file.size(), 54 + qsizetype(stride) * size.height());

    const PictureLoad load = loadPictureFile(path);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_EQ(pixelsOf(load.picture), pixelsOf(picture));
    // A second, independent reader catches a mistake that saver and loader might share. Both
    // images are brought to RGB32 first, since images of different formats do not compare equal.
    QImageReader qtReader(path);
    const QImage qtImage = qtReader.read();
    ASSERT_FALSE(qtImage.isNull()) << qtReader.errorString().toStdString();
    EXPECT_EQ(qtImage.convertToFormat(QImage::Format_RGB32), test::imageOf(picture).convertToFormat(QImage::Format_RGB32));
  }
}

// Up to 256 a side an icon is a 32-bit bitmap entry; larger ones are stored as PNG.
TEST(PictureFileSave, AnIconSavesAsIcoKeepingItsTransparency) {
  QTemporaryDir dir;
  for (const QSize size : {QSize(16, 16), QSize(37, 5), QSize(256, 256), QSize(300, 20)}) {
    SCOPED_TRACE(size.width());
    const Picture icon = Picture::icon(patterned(size.width(), size.height(), true));
    const QString path = dir.filePath(QStringLiteral("saved.ico"));
    const FileResult saved = savePictureFile(icon, path);
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    // Little-endian 16-bit fields: reserved 0, type 1 for an icon, and one entry.
    EXPECT_EQ(test::fileContents(path).left(6), QByteArray::fromHex("000001000100"));
    const PictureLoad load = loadPictureFile(path);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_TRUE(load.picture.isIcon());
    EXPECT_EQ(pixelsOf(load.picture), pixelsOf(icon));
  }
}

TEST(PictureFileSave, APictureThatIsNoIconSavesAsBitmap) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("named.ico"));
  // The picture's kind decides here, not the name: a bitmap named .ico is still written as BMP.
  ASSERT_TRUE(savePictureFile(Picture::bitmap(patterned(3, 3, false)), path).ok());
  EXPECT_EQ(test::fileContents(path).left(2), QByteArray("BM"));
  EXPECT_FALSE(savePictureFile(Picture(), path).ok());
}

TEST(PictureFileSave, ASaveWhereNoFileCanBeWrittenFailsWithAReason) {
  QTemporaryDir dir;
  const Picture picture = Picture::bitmap(patterned(4, 4, false));
  for (const QString& path : {dir.filePath(QStringLiteral("no such folder/picture.bmp")), dir.path()}) {
    const FileResult saved = saveBitmapFile(picture, path);
    EXPECT_TRUE(saved.error.startsWith(QStringLiteral("The file could not be written"))) << saved.error.toStdString();
  }
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A full disk, played by a file size limit in a child process: the old file stays as it was
// and no half-written file is left beside it.
TEST(PictureFileSave, ASaveOntoAFullDiskLeavesTheOldFileUntouched) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("old.bmp"));
  const QByteArray old = "the old picture, byte for byte";
  writeFile(path, old);
  const Picture picture = Picture::bitmap(patterned(200, 200, false));
  for (const bool icon : {false, true}) {
    // The lowered limit cannot be raised again without privilege and would hit later tests, so it
    // is confined to a child.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // By default this signal kills the process; ignored, it lets the write fail with an error
      // the saver can report. The 200 x 200 bitmap needs 54 + 600 * 200 = 120054 bytes, far over
      // the limit of 4096.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{4096, 4096};
      setrlimit(RLIMIT_FSIZE, &limit);
      const FileResult saved = icon ? savePictureFile(Picture::icon(picture.sharedPixels()), path)
                                    : saveBitmapFile(picture, path);
      // _exit runs no destructors, so the child does not delete the temporary folder the parent
      // still needs. The exit code alone carries the verdict.
      _exit(!saved.ok() && saved.error.startsWith(QStringLiteral("The file could not be written")) ? 0 : 1);
    }
    int status = 0;
    // The child must have ended before the folder is examined. A child killed by a signal has no
    // exit code, so WIFEXITED is asked first.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not fail with a reason";
    EXPECT_EQ(test::fileContents(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.bmp")});
  }
}

}  // namespace
}  // namespace velmora
