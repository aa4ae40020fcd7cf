/*
 * Checks the Print command first through a recording printer, which keeps the order, position and
 * picture of its events, and then through the Qt printer writing a real PDF. The fixture gives the
 * canvas and the mirror different pixels, so the tests can tell that the mirror is what gets
 * printed and that the canvas is brought back in line with it. The PDF test renders the finished
 * file with pdftocairo and reads the pages back as rows of characters. It is skipped where that
 * program is not installed.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "commands/clipboard_commands.h"
#include "commands/print_picture.h"
#include "model/canvas_size.h"
#include "platform/qt/qt_printer.h"
#include "platform/raster/picture_image.h"
#include "support/main_fixture.h"
#include "support/picture_rows.h"
#include "support/pixel_compare.h"
#include "tools/canvas_input.h"
#include "tools/canvas_overlays.h"
#include "tools/text_test_support.h"

namespace velmora {
namespace {

using testing::DialogAnswer;
using testing::MainFixture;
using testing::pictureFromRows;
using testing::RecordingPrinter;
using testing::samePixels;
using PrintEvent = RecordingPrinter::Event::Kind;

// Used in both directions: to build pictures from rows of characters and to turn rendered pages
// back into such rows.
const testing::ColourLegend kLegend = {{'.', kWhite}, {'r', kRed}, {'k', kBlack}};

// Both pictures are 4 x 3 but differ in their pixels, so a page painted from the canvas could not
// pass for one painted from the mirror.
class PrintPicture : public ::testing::Test {
 protected:
  PrintPicture() {
    const Picture committed = pictureFromRows({"r..r", ".rr.", "r..r"}, kLegend);
    setCanvasPicture(f.context, committed);
    f.surfaces.mirror.setPicture(committed);
    // A select rectangle or placement outline that is on the canvas only.
    f.surfaces.canvas.setPicture(pictureFromRows({"kkkk", "k..k", "kkkk"}, kLegend));
  }
  // Keeps only the order of the events, so that a whole print run can be compared in one
  // expression. Positions and pictures are checked separately.
  std::vector<PrintEvent> eventKinds() const {
    std::vector<PrintEvent> kinds;
    for (const auto& event : f.scripted.printer.events) kinds.push_back(event.kind);
    return kinds;
  }

  MainFixture f;
};

TEST_F(PrintPicture, PrintsTheCommittedPictureOncePerCopyAtTheTopLeftAndSendsTheDocument) {
  f.scripted.dialog.answers = {DialogAnswer::print(2)};

  printPicture(f.context);

  // A new page follows each copy, the last one included, and the end comes once: two copies give 2
  // x 2 + 1 = 5 events. With no copies only the end remains.
  EXPECT_EQ(eventKinds(), (std::vector{PrintEvent::Paint, PrintEvent::NewPage, PrintEvent::Paint,
                                        PrintEvent::NewPage, PrintEvent::End}));
  for (const auto& event : f.scripted.printer.events) {
    if (event.kind != PrintEvent::Paint) continue;
    EXPECT_EQ(event.x, 0);
    EXPECT_EQ(event.y, 0);
    EXPECT_TRUE(samePixels(*event.picture.pixels(), f.surfaces.mirror.pixels()));
  }
  EXPECT_TRUE(samePixels(f.surfaces.canvas.pixels(), f.surfaces.mirror.pixels())) << "the outline is still shown";
  EXPECT_TRUE(f.scripted.messageBox.warnings.empty());
}

// Printing takes a waiting text's or picture's outline off the screen with the rest of the
// canvas; it must show again, or the next move takes away an outline that is not there and
// leaves an inverted frame behind.
TEST(PrintWhileWaiting, TheWaitingOutlineShowsAgainAndPlacingLeavesNoFrame) {
  for (const bool text : {true, false}) {
    SCOPED_TRACE(text ? "text" : "picture");
    testing::TextFixture f;
    if (text) {
      beginTextPlacement(f.context, QStringLiteral("Wait"));
    } else {
      f.scripted.clipboard.setPicture(testing::plainPicture(10, 8, kRed));
      paste(f.context);
    }
    // Puts the outline on the canvas before printing, so there is something to lose when the
    // canvas is redrawn. The move after printing then has to take it away from this spot.
    canvasMove(f.context, {0, 0, 20, 10});
    f.scripted.dialog.answers = {DialogAnswer::print(1)};
    printPicture(f.context);
    canvasMove(f.context, {0, 0, 50, 30});
    canvasPress(f.context, {1, 0, 50, 30});
    canvasRelease(f.context, {1, 0, 50, 30});
    EXPECT_TRUE(samePixels(f.surfaces.canvas.pixels(), f.surfaces.mirror.pixels()));
  }
}

TEST_F(PrintPicture, NoCopiesPrintsNothingButEndsTheDocument) {
  f.scripted.dialog.answers = {DialogAnswer::print(0)};
  printPicture(f.context);
  EXPECT_EQ(eventKinds(), std::vector{PrintEvent::End});
}

TEST_F(PrintPicture, CancelPrintsNothing) {
  // A count already in the dialog: if Cancel were taken for OK, three copies would show up among
  // the events.
  f.scripted.dialog.copies = 3;
  f.scripted.dialog.answers = {DialogAnswer::cancel()};
  // This is the canvas with its outline, which differs from the mirror. Cancel must leave it
  // there, while a finished print replaces it with the committed picture.
  const Picture shown = f.surfaces.canvas.image();

  printPicture(f.context);

  EXPECT_TRUE(f.scripted.printer.events.empty());
  EXPECT_TRUE(samePixels(f.surfaces.canvas.pixels(), *shown.pixels()));
}

TEST_F(PrintPicture, AFailureToSendTheDocumentIsShownWithTheReason) {
  // The failure comes at the end of the document, after the page has been painted, so the command
  // has to check how the ending went and not only the painting.
  f.scripted.printer.failEndWith = QStringLiteral("the printer is out of paper");
  f.scripted.dialog.answers = {DialogAnswer::print(1)};

  printPicture(f.context);

  ASSERT_EQ(f.scripted.messageBox.warnings.size(), 1u);
  EXPECT_TRUE(f.scripted.messageBox.warnings[0].contains(QStringLiteral("the printer is out of paper")));
}

// The pages of a PDF file rendered at 96 dots per inch, so that a picture printed at its own
// size covers as many pixels of a page as it has.
std::vector<QImage> renderedPages(const QString& pdf, const QTemporaryDir& dir) {
  const QString pdftocairo = QStandardPaths::findExecutable(QStringLiteral("pdftocairo"));
  const QString prefix = dir.filePath(QStringLiteral("page"));
  // A program that cannot start, crashes or reports an error gives a value other than 0. The empty
  // list then fails the caller's check of the page count.
  if (QProcess::execute(pdftocairo, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), pdf, prefix}) != 0)
    return {};
  std::vector<QImage> pages;
  // pdftocairo adds the page number to the prefix, so sorting by name puts the pages in document
  // order.
  const QStringList files = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
  for (const QString& file : files) pages.push_back(QImage(dir.filePath(file)));
  return pages;
}

TEST(PrintPictureToPdf, TwoCopiesGiveTwoPagesWithThePictureAtTheTopLeftAtItsOwnSize) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftocairo")).isEmpty()) GTEST_SKIP() << "pdftocairo is not installed";
  // Holds both the PDF and the rendered pages, and removes them when the test ends. The images are
  // in memory by then, so they do not depend on the files.
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
  QtPrinter printer;
  printer.printToPdf(pdf);
  MainFixture f;
  testing::ScriptedServices& s = f.scripted;
  // The scripted services with only the printer exchanged. The new context works on the same state
  // and surfaces as f, so the results can still be read through f.
  Services services{s.dialog, s.messageBox, s.inputBox, s.clipboard, printer, s.pointers, s.random};
  MainContext context{f.state, f.session, f.surfaces, f.controls, services};
  const Picture committed = pictureFromRows({"rrrrrr", "r....r", "rrrrrr"}, kLegend);
  setCanvasPicture(context, committed);
  f.surfaces.mirror.setPicture(committed);
  s.dialog.answers = {DialogAnswer::print(2)};

  printPicture(context);

  // The document went out when the command ended, not at the end of the program.
  const std::vector<QImage> pages = renderedPages(pdf, dir);
  // The command asks for a new page after the last copy too, yet the file must have two pages and
  // not an empty third.
  ASSERT_EQ(pages.size(), 2u);
  for (const QImage& page : pages) {
    // The picture, then white to its right and below it.
    const QImage corner = page.copy(0, 0, 7, 4);
    // The picture is 6 x 3 and the piece compared is 7 x 4. A picture shifted or enlarged by a
    // pixel would put colour into the extra column or row.
    EXPECT_EQ(testing::rowsOf(*bitmapFromImage(corner).pixels(), kLegend),
              (testing::PixelRows{"rrrrrr.", "r....r.", "rrrrrr.", "......."}));
  }
  EXPECT_TRUE(s.messageBox.warnings.empty());
}

}  // namespace
}  // namespace velmora
