#include <QDir>
#include <QDirIterator>
#include <algorithm>

#include <gtest/gtest.h>

#include "picture_file_test_support.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/picture_limits.h"

namespace velmora {
namespace {

QString regressionPath(const char* name) { return QStringLiteral(VELMORA_REGRESSIONS_DIR "/pictures/") + QLatin1String(name); }

// Each of these once cost seconds and gigabytes, or opened as a canvas over the size limit.
TEST(PictureFileRegressions, FilesThatOnceCostGigabytesAreRefusedWithTheirReason) {
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      // Qt announces the first frame (7 x 5) but decodes the 7 x 65535 logical screen.
      {"gif-screen-taller-than-the-limit.gif", "The picture is too large: 7 x 65535 pixels"},
      // A tEXt chunk claiming 2 GiB, which the PNG library allocates before it finds the data missing.
      {"png-chunk-claiming-2gib.png", "one of its chunks runs past the end"},
      {"bmp-embedding-png-chunk-claiming-2gib.bmp", "one of its chunks runs past the end"},
      // 256 entries, every one that same PNG.
      {"ico-with-256-damaged-png-entries.ico", "one of its chunks runs past the end"},
      // 24000 x 18000 announced, 16 bytes of pixels given.
      {"bmp-header-without-one-row.bmp", "it is cut short"},
      // 24000 x 18000 announced, the end-of-bitmap code alone, or one row of 1-bit pixels given.
      {"rle8-end-code-alone-for-24000x18000.bmp", "it is cut short: 2 bytes of picture data cannot cover 24000 x 18000"},
      {"bmp-1-bit-24000x18000-holding-one-row.bmp", "it is cut short: 3000 bytes of picture data cannot cover"},
      // 34 bytes: a screen of 8000 x 8000 and a frame whose codes end at once.
      {"gif-8000x8000-screen-with-an-empty-frame.gif", "it is cut short: 34 bytes of picture data cannot cover 8000 x 8000"},
      // A screen 11105 x 0 whose first frame reaches 33805 x 2560: Qt takes the frame's height.
      {"gif-screen-of-height-0-and-a-frame-reaching-33805x2560.gif",
       "it is cut short: 26 bytes of picture data cannot cover 33805 x 2560"},
      // A side of 0 is damage, not a size over the limit.
      {"png-of-0-x-0-with-a-chunk-past-the-end.png", "The file is damaged: one of its chunks runs past the end"},
      // A few hundred bytes cannot hold a bit for each of millions of 8 x 8 blocks.
      {"baseline-jpeg-of-641-bytes-declaring-24000x18000.jpg", "The file is damaged: it is cut short."},
      {"progressive-jpeg-declaring-20000x20000.jpg", "The file is damaged: it is cut short."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const PictureLoad load = loadPictureFile(regressionPath(c.file));
    EXPECT_TRUE(load.picture.isEmpty());
    EXPECT_TRUE(load.error.contains(QLatin1String(c.reason))) << load.error.toStdString();
  }
}

// Image data that inflates far past the rows the picture needs: only those rows are inflated.
TEST(PictureFileRegressions, ImageDataPastThePicturesRowsIsLeftUninflated) {
  for (const char* file : {"png-of-1x1-whose-data-inflates-to-32mb.png", "ico-holding-png-whose-data-inflates-to-32mb.ico"}) {
    SCOPED_TRACE(file);
    const PictureLoad load = loadPictureFile(regressionPath(file));
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_EQ(load.picture.width(), 1);
    EXPECT_EQ(load.picture.pixels()->row(0)[0], 0xFF000000u);
  }
}

std::vector<std::string> regressionFiles() {
  std::vector<std::string> files;
  QDirIterator it(QStringLiteral(VELMORA_REGRESSIONS_DIR "/pictures"), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files.push_back(it.next().toStdString());
  std::sort(files.begin(), files.end());
  return files;
}

class PictureFileRegression : public ::testing::TestWithParam<std::string> {};

// Every input that ever made a loader fail (the named faults above, and what fuzzing found
// since) either loads a picture within the limit or is refused with a reason, the same from its
// file as from its bytes.
TEST_P(PictureFileRegression, LoadsWithinTheLimitOrIsRefusedWithAReason) {
  const QString path = QString::fromStdString(GetParam());
  const PictureLoad load = loadPictureFile(path);
  if (load.ok()) {
    EXPECT_TRUE(fitsPictureLimit(load.picture.width(), load.picture.height()));
  } else {
    EXPECT_TRUE(load.picture.isEmpty());
    EXPECT_TRUE(load.error.endsWith(QLatin1Char('.'))) << load.error.toStdString();
  }
  const PictureLoad fromBytes = decodePicture(test::fileContents(path));
  EXPECT_EQ(load.error, fromBytes.error);
  EXPECT_TRUE(testing::samePicture(load.picture, fromBytes.picture));
}

std::string fileName(const ::testing::TestParamInfo<std::string>& info) {
  return test::testNameOf(QDir(QStringLiteral(VELMORA_REGRESSIONS_DIR)).relativeFilePath(QString::fromStdString(info.param)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Regressions, PictureFileRegression, ::testing::ValuesIn(regressionFiles()), fileName);

}  // namespace
}  // namespace velmora
