/*
 * Checks which drags the canvas accepts and what a drop does to the picture. Each test builds the
 * data a file manager would offer, sends an enter and a drop event to the canvas widget, and lets
 * queued work run before looking at the result. One local file is opened through the same
 * surfaces, undo picture and base scale that the window uses elsewhere; a refused or unreadable
 * drop is compared with a snapshot taken beforehand, which has to match in full.
 */
#include <memory>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "platform/pictures/picture_file.h"
#include "support/canvas_pictures.h"
#include "support/pixel_compare.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

using testing::DialogAnswer;

// The caller owns the data and must keep it alive while the events are sent, as they hold just a
// pointer to it. A temporary in the argument of dropOnCanvas() lasts until that call has returned.
std::unique_ptr<QMimeData> urls(const QList<QUrl>& list) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(list);
  return data;
}

class Form1Drop : public ::testing::Test {
 protected:
  Form1Drop() {
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.resize(800, 600);
    form.show();
    // EXPECT, because an ASSERT macro returns from its function and cannot be used in a
    // constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A folder with blanks in its name, as file managers hand them over.
    EXPECT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("my pictures")));
  }

  QString file(const char* name) { return dir.filePath(QStringLiteral("my pictures/") + QString::fromLatin1(name)); }

  QString writePicture(const char* name, const Picture& picture) {
    const QString path = file(name);
    EXPECT_TRUE(saveBitmapFile(picture, path).ok());
    return path;
  }

  struct Taken {
    bool accepted;  // the drag, when it entered
    Qt::DropAction onEnter;
    Qt::DropAction onDrop;
  };

  // Drags the data over the canvas and drops it there, as a file manager would, offering the
  // actions with the keys held that choose among them, then lets the window finish what the
  // drop started.
  Taken dropOnCanvas(const QMimeData& data, Qt::DropActions offered = Qt::CopyAction,
                     Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(form.canvas(), &enter);
    // The drop is sent even when the enter event was refused, so a test also sees whether the drop
    // handler refuses on its own.
    QDropEvent drop(at, offered, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(form.canvas(), &drop);
    QCoreApplication::processEvents();
    // A drop that was not accepted counts as IgnoreAction here, whatever action the event still
    // carries. The action on enter is passed on as it is and means something only when accepted is
    // true.
    return {enter.isAccepted(), enter.dropAction(), drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction};
  }

  // What a drop that opens nothing must leave as it was.
  struct Snapshot {
    // Holds the stored pictures as well as the painted widget, so a change in either one, even
    // without the other, is noticed.
    explicit Snapshot(Form1& form)
        : canvas(form.context().surfaces.canvas.image()),
          mirror(form.context().surfaces.mirror.image()),
          undo(form.context().surfaces.undo),
          baseWidth(form.context().session.baseScaleWidth),
          baseHeight(form.context().session.baseScaleHeight),
          shown(form.canvas()->grab().toImage()) {}
    void expectSameAs(Form1& form) const {
      const MainContext& now = form.context();
      EXPECT_TRUE(testing::samePixels(canvas, now.surfaces.canvas.image()));
      EXPECT_TRUE(testing::samePixels(mirror, now.surfaces.mirror.image()));
      EXPECT_TRUE(testing::samePixels(undo, now.surfaces.undo));
      EXPECT_EQ(now.session.baseScaleWidth, baseWidth);
      EXPECT_EQ(now.session.baseScaleHeight, baseHeight);
      EXPECT_EQ(form.canvas()->grab().toImage(), shown);
    }
    Picture canvas, mirror, undo;
    float baseWidth, baseHeight;
    QImage shown;
  };

  // A picture on the canvas that a wrong open would replace.
  void openSomething() {
    // At 70 x 50 it differs in size from the pictures these tests drop, so a replaced picture
    // shows in the base scale too.
    testing::openOnCanvas(form.context(), testing::patternPicture(70, 50));
    form.refresh();
  }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

TEST_F(Form1Drop, ABitmapDroppedOnTheWindowOpensOnTheCanvasAndInTheMirror) {
  const Picture picture = testing::patternPicture(40, 30);
  const QString path = writePicture("drop me.bmp", picture);
  openSomething();

  EXPECT_TRUE(dropOnCanvas(*urls({QUrl::fromLocalFile(path)})).accepted);

  const MainContext& context = form.context();
  EXPECT_TRUE(testing::samePixels(context.surfaces.mirror.image(), picture));
  // The undo picture is the new one as well, not the 70 x 50 pattern that was on the canvas
  // before.
  EXPECT_TRUE(testing::samePixels(context.surfaces.undo, picture));
  EXPECT_EQ(context.session.baseScaleWidth, 40.0f);
  EXPECT_EQ(context.session.baseScaleHeight, 30.0f);
  const QImage shown = form.canvas()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(40, 30));
  // The grab is converted to RGB32 so that both sides of the comparison have the same pixel
  // layout.
  EXPECT_TRUE(testing::samePixels(context.surfaces.canvas.pixels(), shown.convertToFormat(QImage::Format_RGB32)));
  EXPECT_TRUE(scripted.messageBox.warnings.empty());
}

// The file is opened, never taken: whatever the source proposes, the drop is a copy, so a file
// manager never deletes the file as after a move. A source that offers no copy is refused.
TEST_F(Form1Drop, AFileIsTakenAsACopyWhateverTheSourceProposes) {
  const QUrl picture = QUrl::fromLocalFile(writePicture("keep me.bmp", testing::patternPicture(20, 10)));
  const struct {
    const char* what;
    Qt::DropActions offered;
    Qt::KeyboardModifiers keys;
    Qt::DropAction proposed;
    Qt::DropAction taken;
  } drops[] = {
      {"copy alone", Qt::CopyAction, Qt::NoModifier, Qt::CopyAction, Qt::CopyAction},
      {"move proposed", Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier, Qt::MoveAction, Qt::CopyAction},
      {"link proposed", Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::AltModifier, Qt::LinkAction,
       Qt::CopyAction},
      {"move alone", Qt::MoveAction, Qt::NoModifier, Qt::MoveAction, Qt::IgnoreAction},
  };
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.what);
    const auto data = urls({picture});
    // Makes sure that Qt derives the intended proposal from the offered actions and keys;
    // otherwise the row would not test the case it is named after.
    ASSERT_EQ(QDropEvent({}, drop.offered, data.get(), Qt::LeftButton, drop.keys).proposedAction(), drop.proposed);
    const Taken taken = dropOnCanvas(*data, drop.offered, drop.keys);
    // With a move alone on offer there is no copy to fall back on, so the drag is already refused
    // on entering.
    EXPECT_EQ(taken.accepted, drop.taken != Qt::IgnoreAction);
    if (taken.accepted) {
      EXPECT_EQ(taken.onEnter, drop.taken);
    }
    EXPECT_EQ(taken.onDrop, drop.taken);
    EXPECT_TRUE(QFile::exists(picture.toLocalFile()));
  }
}

TEST_F(Form1Drop, ABrokenFileShowsFileOpensMessageAndChangesNothing) {
  const QString path = file("broken.bmp");
  QFile broken(path);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("BM\x10\0\0\0 not a picture");
  broken.close();
  openSomething();
  const Snapshot before(form);

  // The drag is accepted all the same: the content is judged when the file is opened, not while it
  // hovers over the window.
  EXPECT_TRUE(dropOnCanvas(*urls({QUrl::fromLocalFile(path)})).accepted);

  before.expectSameAs(form);
  ASSERT_EQ(scripted.messageBox.warnings.size(), 1u);
  // The same file goes through File > Open, and the two recorded warnings must be equal, so both
  // ways in report the failure alike.
  scripted.dialog.answers = {DialogAnswer::file(path)};
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(scripted.messageBox.warnings.size(), 2u) << "File > Open gave no message";
  EXPECT_EQ(scripted.messageBox.warnings[0], scripted.messageBox.warnings[1]);
}

TEST_F(Form1Drop, ADropOfAnythingButOneLocalFileIsRefused) {
  const QUrl picture = QUrl::fromLocalFile(writePicture("good.bmp", testing::patternPicture(20, 20)));
  const QUrl web(QStringLiteral("https://example.org/good.bmp"));
  auto text = std::make_unique<QMimeData>();
  // The path is correct and the file exists, but it arrives as plain text and not as a URL, which
  // is not enough.
  text->setText(picture.toLocalFile());
  const struct {
    const char* what;
    std::unique_ptr<QMimeData> data;
  } drops[] = {
      {"a web address", urls({web})},
      {"text naming a file", std::move(text)},
      {"two files", urls({picture, picture})},
      {"a file and a web address", urls({picture, web})},
      {"nothing", std::make_unique<QMimeData>()},
  };
  openSomething();
  const Snapshot before(form);
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.what);
    EXPECT_FALSE(dropOnCanvas(*drop.data).accepted);
    before.expectSameAs(form);
    // Refusal is silent. The list of warnings is not cleared between the rows, so one warning
    // makes the later rows fail too.
    EXPECT_TRUE(scripted.messageBox.warnings.empty());
  }
}

}  // namespace
}  // namespace velmora
