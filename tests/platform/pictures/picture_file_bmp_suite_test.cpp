#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "picture_file_test_support.h"
#include "platform/pictures/picture_file.h"

namespace velmora {
namespace {

using test::testdataPath;

// One row of the suite's descriptions.tsv: a file, the renderings it may match, and how far a
// channel may stray from them.
struct SuiteRow {
  QString file;
  QStringList references;
  int tolerance = 0;
};

void PrintTo(const SuiteRow& row, std::ostream* out) { *out << row.file.toStdString(); }

std::vector<SuiteRow> suiteRows(const QString& folder, const QStringList& skipped) {
  std::vector<SuiteRow> rows;
  QFile tsv(testdataPath(QStringLiteral("bmpsuite/descriptions.tsv")));
  if (!tsv.open(QIODevice::ReadOnly)) return rows;
  QTextStream in(&tsv);
  in.readLine();  // column names
  while (!in.atEnd()) {
    const QStringList fields = in.readLine().split(QLatin1Char('\t'));
    if (fields.size() < 3 || !fields[0].startsWith(folder) || skipped.contains(fields[0])) continue;
    if (fields[2] == QLatin1String("N/A")) continue;
    rows.push_back({fields[0], fields[2].split(QLatin1Char(','))});
  }
  return rows;
}

// Questionable files whose reading is not in doubt for a paint program (header versions,
// depths, palettes, channel layouts), and the one bad file that has a rendering.
std::vector<SuiteRow> questionableRows() {
  std::vector<SuiteRow> rows = suiteRows(QStringLiteral("q/"), {
      // Refused with a reason (see the damaged-files test).
      QStringLiteral("q/rgb24rle24.bmp"), QStringLiteral("q/pal1huffmsb.bmp"), QStringLiteral("q/rgba64.bmp"),
      // Its colours are only right through its embedded colour profile, which we do not apply.
      QStringLiteral("q/rgb24prof2.bmp"),
      // Pixels left undefined; checked on their own below.
      QStringLiteral("q/pal4rletrns.bmp"), QStringLiteral("q/pal8rletrns.bmp"), QStringLiteral("q/pal4rlecut.bmp"),
      QStringLiteral("q/pal8rlecut.bmp")});
  for (SuiteRow& row : rows) {
    // The suite stored some 11-bit reds one step below the exact scaling of the rendering's
    // 8-bit values, so scaling them back lands one below it.
    if (row.file == QLatin1String("q/rgb32-111110.bmp")) row.tolerance = 1;
  }
  for (SuiteRow& row : suiteRows(QStringLiteral("b/"), {})) rows.push_back(row);
  return rows;
}

bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Counts the pixels whose colour strays from the reference. A rendering's see-through pixels
// say nothing about the colour stored there, so only its opaque ones count.
int colourDifferences(const QImage& ours, const QImage& reference, int tolerance) {
  if (ours.size() != reference.size()) return ours.width() * ours.height() + 1;
  const QImage expected = reference.convertToFormat(QImage::Format_ARGB32);
  int differences = 0;
  for (int y = 0; y < ours.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    for (int x = 0; x < ours.width(); ++x) differences += qAlpha(b[x]) == 255 && !near(a[x], b[x], tolerance);
  }
  return differences;
}

PictureLoad loadSuiteFile(const QString& file) {
  return loadPictureFile(testdataPath(QStringLiteral("bmpsuite/") + file));
}

class PictureFileBmpSuite : public ::testing::TestWithParam<SuiteRow> {};

TEST_P(PictureFileBmpSuite, LoadsThePixelsOfItsReferenceRendering) {
  SKIP_WITHOUT_TESTDATA();
  const SuiteRow& row = GetParam();
  const PictureLoad load = loadSuiteFile(row.file);
  ASSERT_TRUE(load.ok()) << load.error.toStdString();
  ASSERT_EQ(load.picture.kind(), Picture::Kind::Bitmap);
  const std::vector<Pixel> pixels = test::pixelsOf(load.picture);
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](Pixel p) { return p >> 24 == 0xFF; }))
      << "a bitmap has only opaque pixels";
  const QImage ours = test::imageOf(load.picture);

  int fewest = INT_MAX;
  for (const QString& reference : row.references) {
    const QImage expected(testdataPath(QStringLiteral("bmpsuite/") + reference));
    ASSERT_FALSE(expected.isNull()) << reference.toStdString();
    fewest = std::min(fewest, colourDifferences(ours, expected, row.tolerance));
  }
  EXPECT_EQ(fewest, 0) << "pixels differing from the closest of " << row.references.join(", ").toStdString()
                       << " (ours is " << ours.width() << " x " << ours.height() << ")";
}

std::string rowName(const ::testing::TestParamInfo<SuiteRow>& info) {
  return test::testNameOf(info.param.file.chopped(4).toStdString());
}

// Without the outside pictures there is nothing to instantiate it with; the test below then
// says so, and where they are present it makes sure the descriptions were read.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PictureFileBmpSuite);
TEST(PictureFileBmpSuiteRows, TheSuiteDescriptionsListGoodAndQuestionableFiles) {
  SKIP_WITHOUT_TESTDATA();
  EXPECT_FALSE(suiteRows(QStringLiteral("g/"), {}).empty());
  EXPECT_FALSE(questionableRows().empty());
}
INSTANTIATE_TEST_SUITE_P(PictureFileBmpSuiteGood, PictureFileBmpSuite, ::testing::ValuesIn(suiteRows(QStringLiteral("g/"), {})), rowName);
INSTANTIATE_TEST_SUITE_P(PictureFileBmpSuiteQuestionable, PictureFileBmpSuite, ::testing::ValuesIn(questionableRows()), rowName);

// Run-length codes may skip pixels with a delta or end a row or the bitmap early. Those pixels
// have no colour in the file; ours are white, where the suite's rendering is transparent.
TEST(PictureFileBmpSuiteRle, PixelsTheCodesSkipAreWhiteAndTheRestMatch) {
  SKIP_WITHOUT_TESTDATA();
  for (const char* name : {"pal4rletrns", "pal8rletrns", "pal4rlecut", "pal8rlecut"}) {
    SCOPED_TRACE(name);
    const PictureLoad load = loadSuiteFile(QStringLiteral("q/%1.bmp").arg(QLatin1String(name)));
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    const QImage ours = test::imageOf(load.picture);
    const QImage reference = QImage(testdataPath(QStringLiteral("bmpsuite/html/%1.png").arg(QLatin1String(name))))
                                 .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(ours.size(), reference.size());
    int wrong = 0;
    int skipped = 0;
    for (int y = 0; y < ours.height(); ++y) {
      for (int x = 0; x < ours.width(); ++x) {
        const QRgb expected = reference.pixel(x, y);
        const bool defined = qAlpha(expected) == 255;
        skipped += !defined;
        wrong += ours.pixel(x, y) != (defined ? expected : 0xFFFFFFFFu);
      }
    }
    EXPECT_GT(skipped, 0);
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace velmora
