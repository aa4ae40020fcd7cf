/*
 * Drives savePictureAs through a scripted file dialog and checks the file on disk, what the dialog
 * was opened with and the warnings shown. The fixture puts different pictures on the canvas and
 * the mirror, so a file that matches the mirror cannot have come from the canvas. Tests queue
 * their dialog answers before the call, and openings of the dialog use them up in order. Files are
 * read back as raw bytes, through Qt's decoders and, where ImageMagick is installed, through its
 * command-line programs.
 */
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include "commands/open_picture.h"
#include "commands/picture_file_types.h"
#include "commands/save_picture.h"
#include "model/canvas_size.h"
#include "support/main_fixture.h"
#include "support/picture_rows.h"
#include "support/pixel_compare.h"

namespace velmora {
namespace {

using testing::DialogAnswer;
using testing::DialogKind;
using testing::MainFixture;
using testing::pictureFromRows;
using testing::samePixels;

const testing::ColourLegend kLegend = {{'.', kWhite}, {'r', kRed}, {'b', kBlue}, {'k', kBlack}};

// A file that cannot be opened reads as empty bytes, so a missing file fails the size or signature
// check of the caller.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SavePicture : public ::testing::Test {
 protected:
  // Each row is 5 pixels of 3 bytes, 15 bytes, which a bitmap file pads to 16. Without the padding
  // the second and third rows would be read shifted.
  SavePicture() {
    // An odd width, so that the file's rows need padding.
    const Picture committed = pictureFromRows({"r.b..", "kkk.r", ".b.rk"}, kLegend);
    setCanvasPicture(f.context, committed);
    f.surfaces.mirror.setPicture(committed);
    // A transient mark on the canvas alone, which must not reach the file.
    f.surfaces.canvas.setPicture(pictureFromRows({"kkkkk", "kkkkk", "kkkkk"}, kLegend));
  }
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // The 54 bytes are the 14-byte file header and the 40-byte info header. The size check must come
  // first, because the field reads below go through a raw pointer and would run past a shorter
  // file. A failed ASSERT leaves only this helper; the calling test goes on.
  void expectBitmapOfMem(const QString& file) {
    const QByteArray bytes = readFile(file);
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Header fields are little-endian whatever the machine: bits per pixel at 14 + 14 = 28,
    // compression at 14 + 16 = 30.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24) << "bits per pixel";
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 30), 0u) << "compression";
    EXPECT_TRUE(samePixels(f.surfaces.mirror.pixels(), QImage::fromData(bytes, "BMP")));
  }

  // Declared before the fixture, so the folder is removed only after everything that may use its
  // files is gone.
  QTemporaryDir dir;
  MainFixture f;
};

TEST_F(SavePicture, WritesTheMirrorAsA24BitBitmapWhateverTheTypeForANameNotOfAnIcon) {
  // Three cases choose entry 2 and must still give a bitmap, so the name decides and not the
  // entry. "picture.ico.bak" catches a search for ".ico" anywhere in the name instead of at its
  // end.
  const struct {
    const char* name;
    std::optional<int> filterIndex;
  } cases[] = {{"picture.bmp", std::nullopt}, {"picture-icons-entry.bmp", 2}, {"picture", 2}, {"picture.ico.bak", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.scripted.dialog.answers = {DialogAnswer::file(path(c.name), c.filterIndex)};

    EXPECT_TRUE(savePictureAs(f.context));

    expectBitmapOfMem(path(c.name));
    // The record of shown dialogs grows with each round, so the last one belongs to this case. The
    // expected entry is 1 even after a round that chose 2: the choice is not carried over.
    const testing::ShownDialog& shown = f.scripted.dialog.shown.back();
    EXPECT_EQ(shown.kind, DialogKind::Save);
    EXPECT_EQ(shown.filter, kPictureFileFilter);
    EXPECT_EQ(shown.filterIndex, 1);
  }
  EXPECT_TRUE(f.scripted.messageBox.warnings.empty());
}

TEST_F(SavePicture, ANameEndingInIcoGetsAnIconThatQtAndImageMagickRead) {
  // The upper-case ending shows that the comparison ignores case.
  const QString icon = path("picture.ICO");
  f.scripted.dialog.answers = {DialogAnswer::file(icon)};

  EXPECT_TRUE(savePictureAs(f.context));

  // An ICO file starts with a zero word and then the type, 1 for icons, both little-endian.
  EXPECT_EQ(readFile(icon).left(4), QByteArray::fromHex("00000100"));
  const QImage byQt(icon, "ICO");
  // The conversion drops the icon's alpha, so only colours are compared with the mirror.
  EXPECT_TRUE(samePixels(f.surfaces.mirror.pixels(), byQt.convertToFormat(QImage::Format_RGB32)));
  const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
  // The skip ends the test here, after the checks that need no outside program have run.
  if (identify.isEmpty()) GTEST_SKIP() << "ImageMagick's identify is not installed";
  QProcess run;
  run.start(identify, {icon});
  ASSERT_TRUE(run.waitForFinished());
  EXPECT_EQ(run.exitCode(), 0);
  EXPECT_TRUE(run.readAllStandardOutput().contains(" ICO 5x3 ")) << "identify does not see a 5 x 3 icon";
}

// A name ending in ".png", or the PNG entry of the list (which adds the ending the name lacks),
// gives a PNG file that another program reads with the very pixels of the mirror.
TEST_F(SavePicture, APngNameOrThePngEntryWritesAPngThatImageMagickReadsPixelForPixel) {
  // The PNG entry appends ".png" and does not replace another ending: "drawn.bmp" becomes
  // "drawn.bmp.png". In the last case the name's own ending wins over entry 1.
  const struct {
    const char* typed;
    std::optional<int> filterIndex;
    const char* written;
  } cases[] = {{"drawn.PNG", std::nullopt, "drawn.PNG"},
               {"drawn", kPngFilterIndex, "drawn.png"},
               {"drawn.bmp", kPngFilterIndex, "drawn.bmp.png"},
               {"drawn.png", 1, "drawn.png"}};
  const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    f.scripted.dialog.answers = {DialogAnswer::file(path(c.typed), c.filterIndex)};

    EXPECT_TRUE(savePictureAs(f.context));

    const QString written = path(c.written);
    // The remembered name must be that of the file written, with the added ending, not the one
    // typed.
    EXPECT_EQ(f.scripted.dialog.fileName, written);
    EXPECT_TRUE(readFile(written).startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_TRUE(samePixels(f.surfaces.mirror.pixels(), QImage(written, "PNG").convertToFormat(QImage::Format_RGB32)));
    if (convert.isEmpty()) continue;
    QProcess run;
    // Raw RGB output has no header and no row padding: 5 x 3 pixels of 3 bytes make 45 bytes.
    run.start(convert, {written, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("rgb:-")});
    ASSERT_TRUE(run.waitForFinished());
    const QByteArray rgb = run.readAllStandardOutput();
    // QImage uses the array's memory without copying it, so the array must outlive the image. The
    // stride of 15 is given because QImage would otherwise expect rows padded to 16. The length is
    // checked before a pixel is read.
    QImage seen(reinterpret_cast<const uchar*>(rgb.constData()), 5, 3, 15, QImage::Format_RGB888);
    ASSERT_EQ(rgb.size(), 5 * 3 * 3);
    EXPECT_TRUE(samePixels(f.surfaces.mirror.pixels(), seen.convertToFormat(QImage::Format_RGB32)));
  }
  EXPECT_TRUE(f.scripted.messageBox.warnings.empty());
  if (convert.isEmpty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
}

TEST_F(SavePicture, AnIconOverTwoHundredFiftySixPixelsIsRefusedAndNothingWritten) {
  // Each size breaks the limit on one side only, so both width and height must be checked.
  for (const QSize size : {QSize(257, 8), QSize(8, 257)}) {
    const QString icon = path("large.ico");
    f.surfaces.mirror.resize(size.width(), size.height());
    f.scripted.dialog.answers = {DialogAnswer::file(icon)};

    EXPECT_FALSE(savePictureAs(f.context));

    EXPECT_FALSE(QFile::exists(icon));
    ASSERT_FALSE(f.scripted.messageBox.warnings.empty());
    EXPECT_TRUE(f.scripted.messageBox.warnings.back().contains(QStringLiteral("at most 256 x 256 pixels")));
  }
  // An ICO directory entry has one byte for each side, with 0 meaning 256, so this is the largest
  // picture the entry can describe.
  f.surfaces.mirror.resize(256, 256);
  f.scripted.dialog.answers = {DialogAnswer::file(path("largest.ico"))};
  EXPECT_TRUE(savePictureAs(f.context));
  EXPECT_EQ(QImage(path("largest.ico"), "ICO").size(), QSize(256, 256));
}

TEST_F(SavePicture, TheNameStaysForTheNextDialogUntilAnOpenEmptiesIt) {
  const QString saved = path("kept.bmp");
  // The third answer goes to openPicture, the other three to the calls of savePictureAs.
  f.scripted.dialog.answers = {DialogAnswer::file(saved), DialogAnswer::cancel(), DialogAnswer::file(saved),
                               DialogAnswer::cancel()};
  ASSERT_TRUE(savePictureAs(f.context));
  const QByteArray written = readFile(saved);
  // A cancelled Save does not write the changed picture over the last saved file.
  f.surfaces.mirror.filledBox(0, 0, 5, 3, kBlue);
  EXPECT_FALSE(savePictureAs(f.context));
  EXPECT_EQ(readFile(saved), written);

  openPicture(f.context);
  EXPECT_FALSE(savePictureAs(f.context));

  const std::vector<testing::ShownDialog>& shown = f.scripted.dialog.shown;
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_TRUE(shown[0].fileName.isEmpty());
  EXPECT_EQ(shown[1].fileName, saved);
  EXPECT_EQ(shown[2].kind, DialogKind::Open);
  EXPECT_EQ(shown[2].fileName, saved);
  EXPECT_TRUE(shown[3].fileName.isEmpty());
}

TEST_F(SavePicture, AFailureIsShownWithTheNameAndTheReason) {
  // The folder is never created, so the file cannot be opened for writing.
  const QString unwritable = path("no-such-folder/picture.bmp");
  f.scripted.dialog.answers = {DialogAnswer::file(unwritable)};

  EXPECT_FALSE(savePictureAs(f.context));

  ASSERT_EQ(f.scripted.messageBox.warnings.size(), 1u);
  const QString& warning = f.scripted.messageBox.warnings[0];
  EXPECT_TRUE(warning.contains(unwritable));
  // More than four characters must follow the name, so a closing quote and a full stop do not pass
  // for a reason.
  EXPECT_GT(warning.size(), warning.indexOf(unwritable) + unwritable.size() + 4) << "no reason given";
  EXPECT_FALSE(QFile::exists(unwritable));
}

}  // namespace
}  // namespace velmora
