/*
 * Checks the stamp tool by putting a known stamp on a canvas of one colour and reading points just
 * inside and just outside the expected square. The fixture opens the picture after starting the
 * window, chooseStamp sets the stamp and clicks its tool button, and onBoth reads a point while
 * checking that canvas and mirror agree. The tests cover bitmap and icon stamps, stamping along a
 * drag, and a stamp that crosses the picture's edge.
 */
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "platform/raster/pixel_format.h"
#include "support/canvas_pictures.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

// Must differ from the red and blue stamps, so that a point tells whether it was stamped.
constexpr Colour kGround = 0xC08040;

// A square icon with a one-pixel red frame around a clear middle.
Picture framedIcon(int side) {
  auto pixels = PixelBuffer::create(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // For a side of 32 the frame is row and column 0 and row and column 31; the other pixels
      // stay 0.
      const bool frame = x == 0 || y == 0 || x == side - 1 || y == side - 1;
      pixels->writableRow(y)[x] = frame ? pixelFromColour(kRed) : 0u;
    }
  }
  // The buffer is handed over to the picture, so it must not be used after this.
  return Picture::icon(std::move(pixels));
}

// The real main window with the stamp tool chosen on a canvas of one colour.
class Form1StampTool : public ::testing::Test {
 protected:
  Form1StampTool() {
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.show();
    testing::openOnCanvas(form.context(), testing::plainPicture(200, 120, kGround));
    form.refresh();
  }

  void chooseStamp(const Picture& stamp) {
    // The stamp is in place before the click selects the tool.
    form.context().surfaces.stampicon = stamp;
    QTest::mouseClick(form.findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(11), Qt::LeftButton);
  }
  // Returns the canvas colour. A differing mirror is recorded as a failure with its coordinates,
  // but the test goes on, so one call covers both surfaces.
  Colour onBoth(int x, int y) {
    const Colour canvas = form.context().surfaces.canvas.readPoint(x, y);
    EXPECT_EQ(form.context().surfaces.mirror.readPoint(x, y), canvas) << x << ", " << y;
    return canvas;
  }
  QImage shown() { return form.canvas()->grab().toImage(); }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

TEST_F(Form1StampTool, APressPutsTheStampsTopLeftAtThePointAndOnlyAnIconLetsThePictureShowThrough) {
  const struct {
    const char* what;
    Picture stamp;
    Colour middle;  // what the stamp leaves inside its frame
  } cases[] = {
      {"bitmap", testing::plainPicture(32, 32, kRed), kRed},
      {"icon", framedIcon(32), kGround},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new picture for each case; otherwise the red left by the bitmap would still fill the
    // icon's clear middle.
    testing::openOnCanvas(form.context(), testing::plainPicture(200, 120, kGround));
    chooseStamp(c.stamp);
    QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));

    // A 32 pixel stamp at (10, 20) covers x from 10 to 41 and y from 20 to 51, since 10 + 32 - 1 =
    // 41 and 20 + 32 - 1 = 51.
    for (const QPoint corner : {QPoint(10, 20), QPoint(41, 20), QPoint(10, 51), QPoint(41, 51)})
      EXPECT_EQ(onBoth(corner.x(), corner.y()), kRed) << corner.x() << ", " << corner.y();
    // One pixel beyond each of the four sides.
    for (const QPoint outside : {QPoint(9, 20), QPoint(42, 20), QPoint(10, 19), QPoint(10, 52)})
      EXPECT_EQ(onBoth(outside.x(), outside.y()), kGround) << outside.x() << ", " << outside.y();
    EXPECT_EQ(onBoth(25, 35), c.middle);
    // QColor ignores the alpha of a raw pixel value, so only the colours are compared.
    EXPECT_EQ(QColor(shown().pixel(25, 35)), QColor(pixelFromColour(c.middle)));
    EXPECT_EQ(QColor(shown().pixel(41, 51)), QColor(Qt::red));
  }
}

TEST_F(Form1StampTool, ADragStampsAtEveryReportedMoveOnlyWhenAskedAndWithAnyButton) {
  // Far enough apart that the 4 pixel stamps do not overlap: the first two share column 53 but lie
  // 20 rows apart.
  const QPoint moves[] = {QPoint(50, 10), QPoint(53, 30), QPoint(120, 60)};
  const struct {
    bool onDrag;
    Qt::MouseButton button;
  } cases[] = {{false, Qt::LeftButton}, {true, Qt::LeftButton}, {true, Qt::MiddleButton}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.onDrag) + " button " + std::to_string(int(c.button)));
    testing::openOnCanvas(form.context(), testing::plainPicture(200, 120, kGround));
    state.stampOnDrag = c.onDrag;
    chooseStamp(testing::plainPicture(4, 4, kBlue));
    QTest::mousePress(form.canvas(), c.button, Qt::NoModifier, QPoint(10, 10));
    for (const QPoint move : moves) QTest::mouseMove(form.canvas(), move);
    // Released where the last move ended. With stampOnDrag off that point must stay ground, so the
    // release may not stamp either.
    QTest::mouseRelease(form.canvas(), c.button, Qt::NoModifier, moves[2]);

    // The press itself stamps in all three cases, whatever stampOnDrag says.
    EXPECT_EQ(onBoth(10, 10), kBlue);
    EXPECT_EQ(onBoth(13, 13), kBlue);
    for (const QPoint move : moves) {
      EXPECT_EQ(onBoth(move.x(), move.y()), c.onDrag ? kBlue : kGround) << move.x() << ", " << move.y();
      // The far corner of the 4 by 4 stamp. For the move to (50, 10) that is (53, 13), and the two
      // points checked next, (49, 10) and (54, 14), lie just outside.
      EXPECT_EQ(onBoth(move.x() + 3, move.y() + 3), c.onDrag ? kBlue : kGround);
      EXPECT_EQ(onBoth(move.x() - 1, move.y()), kGround);
      EXPECT_EQ(onBoth(move.x() + 4, move.y() + 4), kGround);
    }
  }
}

TEST_F(Form1StampTool, AStampReachingPastTheEdgeIsCutOffThere) {
  chooseStamp(testing::plainPicture(32, 32, kBlue));
  // The stamp would reach x 221 and y 141, but the picture ends at (199, 119), so a 10 by 10 piece
  // of it fits.
  QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 110));
  EXPECT_EQ(onBoth(199, 119), kBlue);
  // The picture must cut the stamp off rather than grow to hold it.
  EXPECT_EQ(form.context().surfaces.canvas.width(), 200);
  EXPECT_EQ(form.context().surfaces.mirror.height(), 120);
}

}  // namespace
}  // namespace velmora
