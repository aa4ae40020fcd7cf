/*
 * Runs the Open command with scripted dialog answers and checks what it leaves on the canvas, the
 * mirror, the undo picture, the base sizes and the scroll controls. A successful open is compared
 * with Qt's own reading of the same file, laid over white. The failure and cancel tests share one
 * path: prepareCanvas sets up a recognisable state, a CanvasState copies it, the command runs, and
 * expectUnchanged compares. The answers must be queued before openPicture is called, because the
 * scripted dialog replies from that list.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "commands/open_picture.h"
#include "commands/picture_file_types.h"
#include "model/canvas_size.h"
#include "platform/raster/pixel_buffer.h"
#include "support/main_fixture.h"
#include "support/pixel_compare.h"
#include "support/testdata.h"

namespace velmora {
namespace {

using testing::DialogAnswer;
using testing::DialogKind;
using testing::MainFixture;
using testing::samePixels;

QString testFile(const char* name) { return test::testdataPath(QString::fromLatin1(name)); }

// What the canvas shows of a picture file, read by Qt: the picture over white, where an icon's
// transparent pixels let the white through.
QImage shownOverWhite(const QString& path) {
  // A file that Qt cannot read gives a null picture of size 0 x 0, and shown is then null as well.
  // The caller must check the result for null before comparing pixels with it.
  const QImage picture(path);
  QImage shown(picture.size(), QImage::Format_RGB32);
  shown.fill(Qt::white);
  // The painter is a temporary that ends with this statement, so the drawing is finished before
  // shown is returned.
  QPainter(&shown).drawImage(0, 0, picture);
  return shown;
}

TEST(OpenPicture, SetsCanvasMirrorUndoSnapshotAndBaseSizes) {
  SKIP_WITHOUT_TESTDATA();
  for (const char* name : {"bmpsuite/g/rgb24.bmp", "ico/bmp-24bpp-mask.ico"}) {
    SCOPED_TRACE(name);
    const QString path = testFile(name);
    const QImage expected = shownOverWhite(path);
    ASSERT_FALSE(expected.isNull());
    MainFixture f;
    // A canvas smaller than the picture to come, still moved and scrolled as an earlier, larger
    // picture left it.
    setCanvasPicture(f.context, Picture::bitmap(PixelBuffer::filled(20, 10, 0xFF00FF00)));
    horizontalScrollChanged(f.context, 40);
    verticalScrollChanged(f.context, 10);
    // An index left from earlier use of the dialog. The command must set it back, since the dialog
    // is expected to open with filter 1.
    f.scripted.dialog.filterIndex = 3;
    f.scripted.dialog.answers = {DialogAnswer::file(path)};

    openPicture(f.context);

    ASSERT_EQ(f.scripted.dialog.shown.size(), 1u);
    EXPECT_EQ(f.scripted.dialog.shown[0].kind, DialogKind::Open);
    EXPECT_EQ(f.scripted.dialog.shown[0].filter, kPictureFileFilter);
    EXPECT_EQ(f.scripted.dialog.shown[0].filterIndex, 1);
    EXPECT_TRUE(f.scripted.dialog.fileName.isEmpty());
    EXPECT_TRUE(samePixels(f.surfaces.canvas.pixels(), expected));
    EXPECT_TRUE(samePixels(f.surfaces.mirror.pixels(), expected));
    // An assertion that stops the test here, because the next check dereferences the pointer.
    ASSERT_NE(f.surfaces.undo.pixels(), nullptr);
    EXPECT_TRUE(samePixels(*f.surfaces.undo.pixels(), expected));
    EXPECT_EQ(f.session.baseScaleWidth, float(expected.width()));
    EXPECT_EQ(f.session.baseScaleHeight, float(expected.height()));
    // Back at the top-left corner with both bars, no longer needed, at their start.
    EXPECT_EQ(f.controls.canvasLeft, 0);
    EXPECT_EQ(f.controls.canvasTop, 0);
    EXPECT_FALSE(f.controls.horizontalBar.enabled);
    EXPECT_FALSE(f.controls.verticalBar.enabled);
    EXPECT_EQ(f.controls.horizontalBar.value, 1);
    EXPECT_EQ(f.controls.verticalBar.value, 1);
    EXPECT_TRUE(f.scripted.messageBox.warnings.empty());
  }
}

// The state that a failed or cancelled Open must leave alone.
struct CanvasState {
  explicit CanvasState(const MainFixture& f)
      : canvas(f.surfaces.canvas.image()),
        mirror(f.surfaces.mirror.image()),
        undo(f.surfaces.undo),
        baseWidth(f.session.baseScaleWidth),
        baseHeight(f.session.baseScaleHeight),
        canvasLeft(f.controls.canvasLeft) {}
  void expectUnchanged(const MainFixture& f) const {
    EXPECT_TRUE(samePixels(f.surfaces.canvas.pixels(), *canvas.pixels()));
    EXPECT_TRUE(samePixels(f.surfaces.mirror.pixels(), *mirror.pixels()));
    // Compares the buffers themselves, not their colours: replacing the undo picture with an equal
    // one would fail too. It relies on the copied Picture still pointing at the same buffer.
    EXPECT_EQ(f.surfaces.undo.pixels(), undo.pixels());
    EXPECT_EQ(f.session.baseScaleWidth, baseWidth);
    EXPECT_EQ(f.session.baseScaleHeight, baseHeight);
    EXPECT_EQ(f.controls.canvasLeft, canvasLeft);
  }

  Picture canvas;
  Picture mirror;
  Picture undo;
  float baseWidth;
  float baseHeight;
  int canvasLeft;
};

// Gives each part of the state a value that an unwanted change would show up in: the undo picture
// differs from the canvas in size and colour, and the base sizes are half the 600 x 40 picture's.
void prepareCanvas(MainFixture& f) {
  const Picture picture = Picture::bitmap(PixelBuffer::filled(600, 40, 0xFF00FF00));
  setCanvasPicture(f.context, picture);
  f.surfaces.mirror.setPicture(picture);
  f.surfaces.undo = Picture::bitmap(PixelBuffer::filled(8, 8, 0xFF0000FF));
  f.session.baseScaleWidth = 300;
  f.session.baseScaleHeight = 20;
  horizontalScrollChanged(f.context, 30);
}

TEST(OpenPicture, AFileThatCannotBeLoadedIsNamedWithTheReasonAndChangesNothing) {
  SKIP_WITHOUT_TESTDATA();
  for (const char* name : {"no-such-picture.bmp", "bmpsuite/b/badbitcount.bmp"}) {
    SCOPED_TRACE(name);
    const QString path = testFile(name);
    MainFixture f;
    prepareCanvas(f);
    const CanvasState before(f);
    f.scripted.dialog.answers = {DialogAnswer::file(path)};

    openPicture(f.context);

    before.expectUnchanged(f);
    ASSERT_EQ(f.scripted.messageBox.warnings.size(), 1u);
    const QString& warning = f.scripted.messageBox.warnings[0];
    EXPECT_TRUE(warning.contains(path));
    // The warning must go on for at least five characters after the end of the path, so closing
    // punctuation or a line break alone does not count as a reason.
    EXPECT_GT(warning.size(), warning.indexOf(path) + path.size() + 4) << "no reason given";
  }
}

TEST(OpenPicture, CancelLoadsNothingAndKeepsTheDialogsName) {
  MainFixture f;
  prepareCanvas(f);
  const CanvasState before(f);
  // A successful open ends with an empty name, so a name set beforehand shows whether Cancel
  // touches it.
  f.scripted.dialog.fileName = QStringLiteral("last-saved.bmp");
  f.scripted.dialog.answers = {DialogAnswer::cancel()};

  openPicture(f.context);

  before.expectUnchanged(f);
  EXPECT_EQ(f.scripted.dialog.fileName, QStringLiteral("last-saved.bmp"));
  EXPECT_TRUE(f.scripted.messageBox.warnings.empty());
}

}  // namespace
}  // namespace velmora
