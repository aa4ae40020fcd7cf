/*
 * Drives the stamp library window, a row of 51 stamps on a strip that a scroll bar slides
 * sideways. The tests open it through the options window, then check its layout, how the strip
 * follows the bar, and what a click on a stamp does. A click hands the picture to the options
 * window's preview and closes the library; the stamp in use, context().surfaces.stampicon, stays
 * as it was. Since a closed library deletes itself, tests that look at it after closing hold it in
 * a QPointer.
 */
#include <QLabel>
#include <QPointer>

#include "platform/raster/pixel_format.h"
#include "stamp_windows_fixture.h"
#include "stamps/stamp_icons.h"
#include "support/canvas_pictures.h"

namespace velmora {
namespace {

class StampLibrary : public testing::StampWindows {
 protected:
  // A closed library deletes itself once the event loop gets to it.
  static bool isClosed(const QPointer<StampLibraryWindow>& library) { return !library || !library->isVisible(); }
  // The library is reached by a button of the options window, so that window has to be opened
  // first.
  StampLibraryWindow* open() {
    openOptions();
    return openLibrary();
  }
};

TEST_F(StampLibrary, OpensWithTheRowOf51StampsAtItsStartAndTheBusyPointerGone) {
  StampLibraryWindow* library = open();
  ASSERT_NE(library, nullptr);
  EXPECT_TRUE(library->isVisible());
  EXPECT_FALSE(library->isModal());
  EXPECT_EQ(library->windowTitle(), QStringLiteral("Load new stamp"));
  EXPECT_EQ(library->size(), QSize(478, 63));
  EXPECT_EQ(options()->cursor().shape(), Qt::ArrowCursor);

  // The last stamp starts at 40 * 50 = 2000, and the strip runs 45 pixels on from there.
  EXPECT_EQ(strip(library)->geometry(), QRect(0, 0, 2045, 41));
  EXPECT_EQ(library->findChildren<PictureBox*>(QStringLiteral("stamp")).size(), 51);
  for (int place = 0; place < 51; ++place) {
    PictureBox* holder = holderAt(library, place);
    ASSERT_NE(holder, nullptr) << place;
    EXPECT_EQ(holder->geometry(), QRect(40 * place, 0, place == 1 ? 33 : 32, place == 1 ? 33 : 32)) << place;
    EXPECT_TRUE(testing::samePixels(holder->picture(), libraryStamps()[place])) << place;
  }
  QScrollBar* bar = scrollBar(library);
  EXPECT_EQ(bar->geometry(), QRect(0, 40, 473, 17));
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 1622);
  EXPECT_EQ(bar->singleStep(), 45);
  EXPECT_EQ(bar->pageStep(), 400);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(StampLibrary, AtTheLastValueTheLastStampShowsWholeAndTheStripMovesOnlyWhenTheValueChanges) {
  StampLibraryWindow* library = open();
  QScrollBar* bar = scrollBar(library);
  bar->setSliderDown(true);
  bar->setSliderPosition(900);
  // The bar does not track: while the slider is held down its position changes but its value does
  // not, and letting go makes the position the value.
  EXPECT_EQ(strip(library)->x(), 0) << "the strip followed the thumb while it was dragged";
  bar->setSliderDown(false);
  EXPECT_EQ(strip(library)->x(), -900);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(strip(library)->x(), -945);

  bar->setValue(1622);
  // QRect::right() is the last column inside, hence the 1. The strip ends at 2045 - 1622 = 423,
  // and the last stamp covers columns 378 to 409 of the window.
  EXPECT_EQ(strip(library)->geometry().right() + 1, 423);
  const QImage shown = library->grab().toImage();
  const Picture& last = libraryStamps()[50];
  int opaque = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Pixel pixel = last.pixels()->row(y)[x];
      // The ground of the icon shows what lies behind it, so there is no stamp colour to compare
      // there.
      if (isTransparent(pixel)) continue;
      ++opaque;
      ASSERT_EQ(QColor(shown.pixel(2000 - 1622 + x, y)), QColor(pixel)) << x << ", " << y;
    }
  }
  // Keeps the loop from passing on a picture that is almost all clear.
  EXPECT_GT(opaque, 100);
}

TEST_F(StampLibrary, AClickReplacesThePreviewOnlyAndClosesTheLibrary) {
  const Picture current = context().surfaces.stampicon;
  // With the stamp tool active, OK in the options window would set the canvas pointer, so the
  // empty list of pointer calls below shows that a library click does not.
  state.currentTool = ToolCode::Stamp;
  QPointer<StampLibraryWindow> library = open();
  // The stamp at x 400 is 32 pixels high, so y 36 lies below it on the bare strip; the help text
  // must appear there too.
  QTest::mouseMove(strip(library), QPoint(400, 36));
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("help"))->text(), QStringLiteral("Click an Icon to use it"));

  scripted.pointers.calls.clear();
  clickStamp(library, 20);
  EXPECT_TRUE(isClosed(library));
  EXPECT_TRUE(testing::samePixels(preview()->picture(), libraryStamps()[20]));
  EXPECT_TRUE(testing::samePixels(context().surfaces.stampicon, current));
  EXPECT_TRUE(scripted.pointers.calls.empty());
  EXPECT_TRUE(options()->isVisible());
}

// The options window was closed while the library stayed open: the click prepares it hidden,
// from the current values, and the next opening shows it so prepared.
TEST_F(StampLibrary, AClickWhileTheOptionsWindowIsClosedShowsAtItsNextOpening) {
  QPointer<StampLibraryWindow> library = open();
  // The tick is not confirmed with OK, so it must be gone at the next opening, where the box
  // follows state.stampOnDrag.
  optionsControl<QCheckBox>("Check1")->setChecked(true);
  options()->close();
  state.stampOnDrag = false;
  ASSERT_TRUE(library->isVisible());

  clickStamp(library, 33);
  EXPECT_TRUE(isClosed(library));
  EXPECT_FALSE(options()->isVisible());

  openOptions();
  EXPECT_TRUE(testing::samePixels(preview()->picture(), libraryStamps()[33]));
  EXPECT_FALSE(optionsControl<QCheckBox>("Check1")->isChecked());
}

TEST_F(StampLibrary, EachOpeningStartsAtTheLeftEnd) {
  QPointer<StampLibraryWindow> first = open();
  scrollBar(first)->setValue(800);
  first->close();
  StampLibraryWindow* second = openLibrary();
  ASSERT_NE(second, nullptr);
  // Holds whether or not the first window has been deleted by now: its pointer is then null, and
  // second is not.
  EXPECT_NE(second, first.data());
  EXPECT_EQ(scrollBar(second)->value(), 0);
  EXPECT_EQ(strip(second)->x(), 0);
}

}  // namespace
}  // namespace velmora
