#include <malloc.h>

#include <QDir>
#include <cstring>
#include <gtest/gtest.h>

#include "picture_file_test_support.h"
#include "platform/pictures/picture_file.h"
#include "platform/raster/buffer_pool.h"

namespace velmora {
namespace {

using test::testdataPath;

// Fills the memory the next decoding will be handed with `byte`: every malloc'd block, through
// glibc's perturb setting, and a pooled block of the picture's size. A decoder that leaves a
// pixel unwritten then shows a different picture for each byte.
class PoisonedFreshMemory {
 public:
  PoisonedFreshMemory(unsigned char byte, std::size_t pictureBytes) {
    mallopt(M_PERTURB, byte);
    const PooledBlock block = acquirePixelMemory(pictureBytes);
    std::memset(block.data, byte, block.capacity);
    releasePixelMemory(block);
  }
  ~PoisonedFreshMemory() { mallopt(M_PERTURB, 0); }
  PoisonedFreshMemory(const PoisonedFreshMemory&) = delete;
  PoisonedFreshMemory& operator=(const PoisonedFreshMemory&) = delete;
};

PictureLoad loadPoisoned(const QString& path, unsigned char byte, std::size_t pictureBytes) {
  const PoisonedFreshMemory poison(byte, pictureBytes);
  return loadPictureFile(path);
}

std::vector<std::string> damagedAndDoubtfulFiles() {
  std::vector<std::string> files;
  for (const char* folder : {"bmpsuite/q", "bmpsuite/b", "ico"}) {
    const QDir dir(testdataPath(QLatin1String(folder)));
    for (const QString& name : dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.ico"), QStringLiteral("*.cur")}))
      files.push_back(QStringLiteral("%1/%2").arg(QLatin1String(folder), name).toStdString());
  }
  return files;
}

class PictureFileDamaged : public ::testing::TestWithParam<std::string> {};

// Each file either fails with a reason or loads a picture of sane size, and the same picture
// whatever the memory held before.
TEST_P(PictureFileDamaged, FailsWithAReasonOrLoadsTheSamePixelsWhateverMemoryHeld) {
  SKIP_WITHOUT_TESTDATA();
  const QString path = testdataPath(QString::fromStdString(GetParam()));
  const PictureLoad first = loadPictureFile(path);
  if (!first.ok()) {
    EXPECT_TRUE(first.error.endsWith(QLatin1Char('.'))) << first.error.toStdString();
    EXPECT_TRUE(first.picture.isEmpty());
  } else {
    EXPECT_LE(first.picture.width(), 1024);
    EXPECT_LE(first.picture.height(), 1024);
  }
  const std::size_t pictureBytes = std::size_t(first.picture.width()) * std::size_t(first.picture.height()) * 4;

  const PictureLoad poisonedOnce = loadPoisoned(path, 0x00, pictureBytes);
  const PictureLoad poisonedTwice = loadPoisoned(path, 0x5A, pictureBytes);
  EXPECT_EQ(poisonedOnce.error, first.error);
  EXPECT_EQ(poisonedTwice.error, first.error);
  EXPECT_EQ(poisonedOnce.picture.kind(), first.picture.kind());
  EXPECT_EQ(test::imageOf(poisonedOnce.picture), test::imageOf(poisonedTwice.picture));
  EXPECT_EQ(test::imageOf(poisonedOnce.picture), test::imageOf(first.picture));
}

std::string fileName(const ::testing::TestParamInfo<std::string>& info) { return test::testNameOf(info.param); }

// Without the outside pictures there is nothing to instantiate it with.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PictureFileDamaged);
INSTANTIATE_TEST_SUITE_P(PictureFileDamagedData, PictureFileDamaged, ::testing::ValuesIn(damagedAndDoubtfulFiles()), fileName);

}  // namespace
}  // namespace velmora
