/*
 * Prints small marked pictures to PDF files and inspects the results, by counting page objects or
 * by rendering the page and probing its pixels. A document begins with printToPdf, collects
 * pictures and page breaks, and is finished by endDocument, which reports success or failure. The
 * files are read after that call, once they are complete.
 */
#include "platform/qt/qt_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/raster/pixel_buffer.h"

namespace velmora {
namespace {

constexpr Pixel kRedPixel = 0xFFFF0000u;
constexpr Pixel kBluePixel = 0xFF0000FFu;

// 4 x 3 blue with a red top-left pixel, so that both the corner and the size show on paper.
Picture markedPicture() {
  auto pixels = PixelBuffer::filled(4, 3, kBluePixel);
  pixels->writableRow(0)[0] = kRedPixel;
  return Picture::bitmap(pixels);
}

// Returns -1 for a file that can't be opened, which no expected count matches.
int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  // The lookahead leaves out the "/Type /Pages" tree node, which would otherwise count as one page
  // too many.
  static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
  // Latin-1 turns every byte into one character, so binary streams in the file can't upset the
  // search.
  return int(QString::fromLatin1(file.readAll()).count(pageObject));
}

class QtPrinterTest : public ::testing::Test {
 protected:
  QString pdfPath(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

  QTemporaryDir folder;
  QtPrinter printer;
};

TEST_F(QtPrinterTest, TwoCopiesGiveTwoPages) {
  const QString path = pdfPath("copies.pdf");
  printer.printToPdf(path);
  for (int copy = 0; copy < 2; ++copy) {
    printer.paintPicture(markedPicture(), 0, 0);
    // The break after the last copy must not add a blank page: two breaks, yet two pages.
    printer.newPage();
  }
  EXPECT_TRUE(printer.endDocument().ok());
  EXPECT_EQ(pdfPageCount(path), 2);
}

TEST_F(QtPrinterTest, PicturePixelsAreScreenPixelsAtTheTopLeft) {
  const QString pdftocairo = QStandardPaths::findExecutable(QStringLiteral("pdftocairo"));
  if (pdftocairo.isEmpty()) GTEST_SKIP() << "pdftocairo is not installed";
  const QString path = pdfPath("placed.pdf");
  printer.printToPdf(path);
  printer.paintPicture(markedPicture(), 0, 0);
  ASSERT_TRUE(printer.endDocument().ok());

  // At 96 dpi a picture pixel is one pixel of the rendered page. Cairo draws an image without
  // smoothing unless the file asks for it; pdftoppm would blend small images whatever it says.
  const QString rendered = pdfPath("placed");
  ASSERT_EQ(QProcess::execute(pdftocairo, {QStringLiteral("-r"), QStringLiteral("96"),
                                           QStringLiteral("-singlefile"), QStringLiteral("-png"),
                                           path, rendered}),
            0);
  // With -singlefile the tool adds just the extension to the output name, with no page number.
  const QImage page(rendered + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  const struct {
    int x, y;
    // The picture covers x 0 to 3 and y 0 to 2. The first three probes check its corner mark, the
    // pixel beside it and its last pixel; the other two lie just past its right and bottom edges
    // and must be white paper.
    QRgb expected;
  } probes[] = {{0, 0, kRedPixel},
                {1, 0, kBluePixel},
                {3, 2, kBluePixel},
                {4, 0, 0xFFFFFFFFu},
                {0, 3, 0xFFFFFFFFu}};
  for (const auto& probe : probes) {
    EXPECT_EQ(page.pixel(probe.x, probe.y), probe.expected) << probe.x << ", " << probe.y;
  }
}

TEST_F(QtPrinterTest, ChoosingAnotherOutputSendsTheDocumentInProgress) {
  const QString first = pdfPath("first.pdf");
  const QString second = pdfPath("second.pdf");
  printer.printToPdf(first);
  printer.paintPicture(markedPicture(), 0, 0);
  printer.newPage();
  // No endDocument came before this, so switching the output must itself finish the first file,
  // whose trailing page break again adds no page.
  printer.printToPdf(second);
  printer.paintPicture(markedPicture(), 0, 0);
  printer.newPage();
  printer.paintPicture(markedPicture(), 10, 10);
  EXPECT_TRUE(printer.endDocument().ok());
  // The first file has one picture and a trailing break, so one page; the second has a break
  // between two pictures, so two.
  EXPECT_EQ(pdfPageCount(first), 1);
  EXPECT_EQ(pdfPageCount(second), 2);
}

TEST_F(QtPrinterTest, AnUnwritableFileIsReportedAtTheEnd) {
  // The folder is never created, so the file can't be opened. Painting and page breaks must still
  // be accepted, with the error kept for endDocument.
  printer.printToPdf(pdfPath("missing-folder/out.pdf"));
  printer.paintPicture(markedPicture(), 0, 0);
  printer.newPage();
  printer.paintPicture(markedPicture(), 0, 0);
  const FileResult result = printer.endDocument();
  EXPECT_FALSE(result.ok());
  EXPECT_FALSE(result.error.isEmpty());
  // The failure was reported once; the next document starts clean.
  EXPECT_TRUE(printer.endDocument().ok());
}

}  // namespace
}  // namespace velmora
