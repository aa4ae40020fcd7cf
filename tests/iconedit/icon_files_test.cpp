/*
 * Calls the icon editor's commands directly, without a window, on a fixture holding the grid, the
 * session and scripted dialogs. Most tests write a patterned picture to a temporary folder, open
 * it and compare the grid, one cell to a pixel, with letters worked out by the same formula. Saved
 * files are checked both with the program's own loader and with Qt's. Changes set a flag in the
 * session and a successful save clears it, and that flag decides whether closing asks a question.
 */
#include <algorithm>
#include <optional>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "icon_grid_cells.h"
#include "iconedit/icon_close_question.h"
#include "iconedit/icon_files.h"
#include "iconedit/icon_image_commands.h"
#include "platform/pictures/ico_encoder.h"
#include "platform/pictures/picture_file.h"
#include "platform/raster/pixel_format.h"
#include "support/pixel_compare.h"

namespace velmora {
namespace {

using testing::DialogAnswer;
using testing::DialogKind;
using testing::gridCells;
using testing::PixelRows;

constexpr Colour kGreen = 0x00A000;
const testing::ColourLegend kLegend = {{'.', kWhite}, {'k', kBlack}, {'g', kGreen}, {'r', kRed}, {'b', kBlue}};

// A picture whose pixel (x, y) is red, green or blue by (x + 2y) mod 3, so every cell differs from
// its neighbours and any shift or mirror shows.
PixelBuffer& paintPattern(PixelBuffer& pixels) {
  // Pixel (0, 0) is red, (1, 0) has index 1 and is green, (0, 1) has index 2 and is blue. A step
  // right adds 1 and a step down adds 2, neither a multiple of 3, so neighbours differ.
  const Colour colours[] = {kRed, kGreen, kBlue};
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) pixels.writableRow(y)[x] = pixelFromColour(colours[(x + 2 * y) % 3]);
  return pixels;
}

Picture patternBitmap(int size) {
  auto pixels = PixelBuffer::create(size, size);
  paintPattern(*pixels);
  return Picture::bitmap(pixels);
}

// The pattern's cells in the grid's rows, for the top-left `size` x `size` cells; white beyond.
PixelRows patternCells(int size) {
  // The letters must stand in the same order as the colours in paintPattern, since both are chosen
  // by the same index.
  const char marks[] = {'r', 'g', 'b'};
  PixelRows rows(kIconCells, std::string(kIconCells, '.'));
  // The smaller bound keeps a 48-pixel picture within the rows, and leaves the dots untouched
  // beyond a 16-pixel one.
  for (int y = 0; y < std::min(size, kIconCells); ++y)
    for (int x = 0; x < std::min(size, kIconCells); ++x) rows[y][x] = marks[(x + 2 * y) % 3];
  return rows;
}

class IconFiles : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // The answer is added behind those already queued, so a test must have used up its earlier
  // answers first.
  void open(const QString& file) {
    f.scripted.dialog.answers.push_back(DialogAnswer::file(file));
    openIcon(f.context);
  }
  bool saveAs(const QString& file) {
    f.scripted.dialog.answers.push_back(DialogAnswer::file(file));
    return saveIconAs(f.context);
  }
  PixelRows cells() { return gridCells(f.surfaces.grid, kLegend); }

  QTemporaryDir dir;
  testing::IconFixture f;
};

TEST_F(IconFiles, OpenTakesTheTopLeftCellsUnscaledAndLeavesTheRestWhite) {
  // The first size leaves part of the grid to be white, the second has more pixels than the grid
  // has cells and is cut off.
  for (const int size : {16, 48}) {
    SCOPED_TRACE(size);
    const QString file = path("pattern.bmp");
    ASSERT_TRUE(saveBitmapFile(patternBitmap(size), file).ok());
    // Starting from black shows that opening writes the white cells itself and does not just leave
    // them.
    f.surfaces.grid.filledBox(0, 0, kIconCells, kIconCells, kBlack);  // the user's work, replaced

    open(file);

    EXPECT_EQ(cells(), patternCells(size));
    EXPECT_EQ(f.scripted.dialog.shown.back().filter, QStringLiteral("Icon File (*.ico)|*.ico|Bitmap (*.bmp)|*.bmp"));
    EXPECT_EQ(f.scripted.dialog.shown.back().kind, DialogKind::Open);
  }
}

TEST_F(IconFiles, AnIconsTransparentPixelsBecomeWhiteCells) {
  auto pixels = PixelBuffer::create(32, 32);
  paintPattern(*pixels);
  // A zero pixel has no alpha, and its colour bits alone would read as black. Row 5 turning white
  // proves that alpha is taken into account.
  for (int x = 0; x < 32; ++x) pixels->writableRow(5)[x] = 0;  // a transparent row
  QFile file(path("row.ico"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(encodeIco(Picture::icon(pixels)));
  // Closing flushes the buffered bytes; without it the open below could read an incomplete file.
  file.close();

  open(file.fileName());

  PixelRows expected = patternCells(32);
  expected[5] = std::string(kIconCells, '.');
  EXPECT_EQ(cells(), expected);
}

TEST_F(IconFiles, SaveAsRightAfterOpenWritesTheOpenedPictureAsABitmapOrARealIcon) {
  const QString opened = path("opened.bmp");
  ASSERT_TRUE(saveBitmapFile(patternBitmap(32), opened).ok());
  open(opened);

  // Two saves follow one open with no edit between them, so the first must not disturb what the
  // second writes.
  ASSERT_TRUE(saveAs(path("copy.bmp")));
  ASSERT_TRUE(saveAs(path("a.ico")));

  const QImage expected(opened);
  QFile bmp(path("copy.bmp"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(bmp.read(2), QByteArray("BM"));
  EXPECT_TRUE(testing::samePixels(*loadPictureFile(path("copy.bmp")).picture.pixels(), expected));

  const PictureLoad icon = loadPictureFile(path("a.ico"));
  ASSERT_TRUE(icon.ok()) << icon.error.toStdString();
  EXPECT_TRUE(icon.picture.isIcon());
  const QImage byQt(path("a.ico"), "ICO");
  ASSERT_EQ(byQt.size(), QSize(32, 32));
  // Keeping the alpha channel in this comparison also checks the icon's transparency. The next one
  // leaves it out, because the bitmap carries none.
  EXPECT_TRUE(testing::samePixels(*icon.picture.pixels(), byQt.convertToFormat(QImage::Format_ARGB32)));
  EXPECT_TRUE(testing::samePixels(*loadPictureFile(path("copy.bmp")).picture.pixels(), byQt.convertToFormat(QImage::Format_RGB32)));
  // Neither opening nor saving counts as a change.
  EXPECT_FALSE(f.session.unsavedChanges);
}

TEST_F(IconFiles, ACancelDoesNothingAndAFailedOpenIsShownAndKeepsTheGrid) {
  f.surfaces.grid.filledBox(2, 2, 3, 3, kGreen);
  const PixelRows work = cells();
  const QString missing = path("missing.bmp");
  // The first cancel is for openIcon, the second for saveIconAs, which reports it as false.
  f.scripted.dialog.answers = {DialogAnswer::cancel(), DialogAnswer::cancel()};
  openIcon(f.context);
  EXPECT_FALSE(saveIconAs(f.context));
  open(missing);

  EXPECT_EQ(cells(), work);
  // A single warning, for the missing file, means that the two cancels stayed silent.
  ASSERT_EQ(f.scripted.messageBox.warnings.size(), 1u);
  EXPECT_TRUE(f.scripted.messageBox.warnings[0].contains(missing));
  EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "a cancelled Save As wrote a file";
}

TEST_F(IconFiles, FlipsMirrorWholeCellsAndTwiceOrInverseTwiceGiveTheGridBack) {
  const QString file = path("pattern.bmp");
  ASSERT_TRUE(saveBitmapFile(patternBitmap(32), file).ok());
  open(file);
  const PixelRows original = cells();

  flipIconHorizontally(f.context);
  PixelRows mirrored = original;
  // Reversing each row gives a left-to-right mirror; the vertical case below reverses the order of
  // the rows instead.
  for (std::string& row : mirrored) std::reverse(row.begin(), row.end());
  EXPECT_EQ(cells(), mirrored);
  flipIconHorizontally(f.context);
  EXPECT_EQ(cells(), original);

  flipIconVertically(f.context);
  EXPECT_EQ(cells(), PixelRows(original.rbegin(), original.rend()));
  flipIconVertically(f.context);
  EXPECT_EQ(cells(), original);

  const Picture kept = f.surfaces.grid.image();
  inverseIcon(f.context);
  // The point is the middle of cell (0, 0), which the pattern makes red. XOR with 0xFFFFFF turns a
  // channel value v into 255 - v, so a second inversion restores it.
  EXPECT_EQ(f.surfaces.grid.readPoint(0.5, 0.5), 0xFFFFFF ^ kRed);
  inverseIcon(f.context);
  // The whole surface is compared pixel by pixel, which is stricter than reading one letter per
  // cell.
  EXPECT_TRUE(testing::samePixels(*kept.pixels(), f.surfaces.grid.pixels()));
}

TEST_F(IconFiles, ClosingAsksOnlyAfterUnsavedChangesAndYesSavesFirst) {
  EXPECT_TRUE(mayCloseIconEditor(f.context));  // nothing changed: no question
  flipIconHorizontally(f.context);
  const struct {
    MessageAnswer answer;
    std::optional<DialogAnswer> saveDialog;
    bool closes;
  } cases[] = {{MessageAnswer::No, std::nullopt, true},
               {MessageAnswer::Cancel, std::nullopt, false},
               {MessageAnswer::Yes, DialogAnswer::cancel(), false},
               {MessageAnswer::Yes, DialogAnswer::file(path("kept.bmp")), true}};
  // The order counts: the first three cases save nothing and leave the change unsaved, so the next
  // call asks again. The case that really saves must come last.
  for (const auto& c : cases) {
    f.scripted.messageBox.answers = {c.answer};
    // Only a Yes goes on to the save dialog. Cancelling there keeps the editor open, so the work
    // is not lost.
    if (c.saveDialog) f.scripted.dialog.answers = {*c.saveDialog};
    EXPECT_EQ(mayCloseIconEditor(f.context), c.closes) << int(c.answer);
  }
  EXPECT_TRUE(QFile::exists(path("kept.bmp")));
  // One question for each case, and none for the call made before the flip.
  EXPECT_EQ(f.scripted.messageBox.questions.size(), 4u);
  EXPECT_TRUE(mayCloseIconEditor(f.context)) << "saved: no more question";
}

}  // namespace
}  // namespace velmora
