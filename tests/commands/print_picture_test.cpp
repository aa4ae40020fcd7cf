#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "commands/canvas_size.h"
#include "commands/print_picture.h"
#include "main_fixture.h"
#include "pdf_pages.h"
#include "picture_rows.h"
#include "pixel_compare.h"
#include "platform/qt_printer.h"

namespace velmora {
namespace {

using testing::DialogAnswer;
using testing::MainFixture;
using testing::pictureFromRows;
using testing::RecordingPrinter;
using testing::samePixels;
using PrintEvent = RecordingPrinter::Event::Kind;

const testing::ColourLegend kLegend = {{'.', kWhite}, {'r', kRed}, {'k', kBlack}};

class PrintPicture : public ::testing::Test {
 protected:
  PrintPicture() {
    const Picture committed = pictureFromRows({"r..r", ".rr.", "r..r"}, kLegend);
    setCanvasPicture(f.context, committed);
    f.surfaces.mem.setPicture(committed);
    // A select rectangle or placement outline that is on the canvas only.
    f.surfaces.picture1.setPicture(pictureFromRows({"kkkk", "k..k", "kkkk"}, kLegend));
  }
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

  EXPECT_EQ(eventKinds(), (std::vector{PrintEvent::Paint, PrintEvent::NewPage, PrintEvent::Paint,
                                        PrintEvent::NewPage, PrintEvent::End}));
  for (const auto& event : f.scripted.printer.events) {
    if (event.kind != PrintEvent::Paint) continue;
    EXPECT_EQ(event.x, 0);
    EXPECT_EQ(event.y, 0);
    EXPECT_TRUE(samePixels(*event.picture.pixels(), f.surfaces.mem.pixels()));
  }
  EXPECT_TRUE(samePixels(f.surfaces.picture1.pixels(), f.surfaces.mem.pixels())) << "the outline is still shown";
  EXPECT_TRUE(f.scripted.messageBox.warnings.empty());
}

TEST_F(PrintPicture, NoCopiesPrintsNothingButEndsTheDocument) {
  f.scripted.dialog.answers = {DialogAnswer::print(0)};
  printPicture(f.context);
  EXPECT_EQ(eventKinds(), std::vector{PrintEvent::End});
}

TEST_F(PrintPicture, CancelPrintsNothing) {
  f.scripted.dialog.copies = 3;
  f.scripted.dialog.answers = {DialogAnswer::cancel()};
  const Picture shown = f.surfaces.picture1.image();

  printPicture(f.context);

  EXPECT_TRUE(f.scripted.printer.events.empty());
  EXPECT_TRUE(samePixels(f.surfaces.picture1.pixels(), *shown.pixels()));
}

TEST_F(PrintPicture, AFailureToSendTheDocumentIsShownWithTheReason) {
  f.scripted.printer.failEndWith = QStringLiteral("the printer is out of paper");
  f.scripted.dialog.answers = {DialogAnswer::print(1)};

  printPicture(f.context);

  ASSERT_EQ(f.scripted.messageBox.warnings.size(), 1u);
  EXPECT_TRUE(f.scripted.messageBox.warnings[0].contains(QStringLiteral("the printer is out of paper")));
}

TEST(PrintPictureToPdf, TwoCopiesGiveTwoPagesWithThePictureAtTheTopLeftAtItsOwnSize) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
  QtPrinter printer;
  printer.printToPdf(pdf);
  MainFixture f;
  testing::ScriptedServices& s = f.scripted;
  Services services{s.dialog, s.messageBox, s.inputBox, s.clipboard, printer, s.pointers, s.random};
  MainContext context{f.state, f.session, f.surfaces, f.controls, services};
  const Picture committed = Picture::bitmap(PixelBuffer::filled(96, 48, 0xFFFF0000));
  setCanvasPicture(context, committed);
  f.surfaces.mem.setPicture(committed);
  s.dialog.answers = {DialogAnswer::print(2)};

  printPicture(context);

  // The document is sent when the command ends, not when the program does.
  const std::vector<testing::PdfPage> pages = testing::readPdfPages(pdf);
  ASSERT_EQ(pages.size(), 2u);
  for (const testing::PdfPage& page : pages) {
    ASSERT_EQ(page.images.size(), 1u);
    const QRectF& placed = page.images[0];
    // One inch by half an inch in points, with its top-left corner in the page's top-left margin.
    EXPECT_NEAR(placed.width(), 72, 0.01);
    EXPECT_NEAR(placed.height(), 36, 0.01);
    EXPECT_LT(placed.left(), 36);
    EXPECT_LT(placed.top(), 36);
  }
  EXPECT_TRUE(s.messageBox.warnings.empty());
}

}  // namespace
}  // namespace velmora
