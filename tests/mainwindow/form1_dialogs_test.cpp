/*
 * Opens the Resize, Attributes and About dialogs of a real main window and checks what their
 * controls show and what they do to the canvas. A menu action opens a dialog, its text boxes are
 * filled, OK is clicked, and the outcome is read back from a grab of the canvas widget or from the
 * surfaces in the window's context. The fixture puts a picture of 200 x 100 on the canvas first,
 * because the dialogs take their starting sizes from it.
 */
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "platform/raster/pixel_format.h"
#include "support/canvas_pictures.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

using testing::patternColour;

// The real main window with a 200 x 100 pattern picture; the dialogs are opened from the menu
// and driven through their own controls.
class Form1Dialogs : public ::testing::Test {
 protected:
  // Both settings paths lie in this fixture's own temporary directory, so a test starts without
  // settings left by another. The picture is set through the context and not by a command of the
  // window, which is why refresh() has to follow.
  Form1Dialogs() {
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.resize(800, 600);
    form.show();
    testing::openOnCanvas(form.context(), testing::patternPicture(200, 100));
    form.refresh();
  }

  QAction* item(const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }
  QDialog* dialog(const char* name) { return form.findChild<QDialog*>(QString::fromLatin1(name)); }
  template <typename Control>
  Control* control(QDialog* window, const char* name) {
    return window->findChild<Control*>(QString::fromLatin1(name));
  }
  // Opens a dialog from its menu item and waits until it has the focus, as the user sees it.
  QDialog* open(const char* itemName, const char* dialogName) {
    item(itemName)->trigger();
    QDialog* window = dialog(dialogName);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
  }
  void type(QDialog* window, const char* box, const char* text) { control<QLineEdit>(window, box)->setText(QString::fromLatin1(text)); }
  void pressOk(QDialog* window) { QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton); }
  // The pointer moves over a control of a dialog. The offscreen platform has no stacking order:
  // a plain move goes to the first window it made under the point, the main window beneath the
  // dialog. Sent to the dialog's own window, it arrives where a desktop's topmost window gets it.
  void hover(QWidget* control, QPoint at) {
    QWidget* window = control->window();
    QTest::mouseMove(window->windowHandle(), control->mapTo(window, at));
  }
  // The grab has the size of the canvas widget, so a check of its size also shows that the widget
  // followed the picture.
  QImage shown() { return form.canvas()->grab().toImage(); }
  QString help() { return form.findChild<QLabel*>(QStringLiteral("help"))->text(); }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  // Declared last and so destroyed first, while the state and services it was built with still
  // exist.
  Form1 form{state, scripted.services()};
};

// QImage::pixel() gives an opaque pixel with alpha 0xFF; the alpha bits are set here so that the
// two compare equal.
QRgb rgb(Colour colour) { return pixelFromColour(colour) | 0xFF000000u; }

TEST_F(Form1Dialogs, ResizeOpensWithTheCanvasSizeAndScalesOverTheWholeNewCanvas) {
  QDialog* resize = open("mnuresize", "resize");
  EXPECT_EQ(resize->windowTitle(), QStringLiteral("Resize"));
  EXPECT_EQ(control<QLineEdit>(resize, "Text1")->text(), QStringLiteral("200"));
  EXPECT_EQ(control<QLineEdit>(resize, "Text2")->text(), QStringLiteral("100"));
  EXPECT_FALSE(control<QCheckBox>(resize, "Check1")->isChecked());
  EXPECT_EQ(control<QLabel>(resize, "Label3")->text(), QStringLiteral("Maintain Aspect Ratio"));
  EXPECT_TRUE(item("mnuundo")->isEnabled());

  type(resize, "Text1", "400");
  type(resize, "Text2", "200");
  pressOk(resize);
  EXPECT_FALSE(resize->isVisible());
  const QImage picture = shown();
  // ASSERT, since the points below reach column 399 and row 199 and would lie outside a smaller
  // image. With both sides doubled, (57, 31) comes from picture pixel (28, 15) and (399, 199) from
  // (199, 99).
  ASSERT_EQ(picture.size(), QSize(400, 200));
  // Every canvas pixel is the picture pixel it was scaled from, the last column and row too.
  for (const QPoint at : {QPoint(0, 0), QPoint(57, 31), QPoint(398, 10), QPoint(399, 199), QPoint(120, 199)})
    EXPECT_EQ(picture.pixel(at), rgb(patternColour(at.x() / 2, at.y() / 2))) << at.x() << "," << at.y();
}

TEST_F(Form1Dialogs, KeepingProportionsFollowsTheFocusAndTheWidthWinsAtOk) {
  QDialog* resize = open("mnuresize", "resize");
  QTest::mouseClick(control<QCheckBox>(resize, "Check1"), Qt::LeftButton);
  ASSERT_TRUE(control<QCheckBox>(resize, "Check1")->isChecked());
  // Focus events reach a box only in an active window, which open() has waited for. Moving on from
  // Text1 with 300 in it, at 200 to 100, puts 150 into Text2.
  control<QLineEdit>(resize, "Text1")->setFocus();
  type(resize, "Text1", "300");
  control<QLineEdit>(resize, "Text2")->setFocus();
  EXPECT_EQ(control<QLineEdit>(resize, "Text2")->text(), QStringLiteral("150"));

  // A height of 400 would call for a width of 800, yet the width typed before decides and the
  // result stays 300 x 150.
  type(resize, "Text2", "400");
  pressOk(resize);
  EXPECT_EQ(shown().size(), QSize(300, 150));
  EXPECT_EQ(form.context().surfaces.mirror.width(), 300);
  EXPECT_EQ(form.context().surfaces.mirror.height(), 150);
}

TEST_F(Form1Dialogs, ResizeExplainsItsCheckBoxOnTheHelpLine) {
  QDialog* resize = open("mnuresize", "resize");
  auto* check = control<QCheckBox>(resize, "Check1");
  hover(check, QPoint(5, 5));
  EXPECT_EQ(help(), QStringLiteral("The picture will look the same just smaller or bigger if this is checked"));
  hover(resize, QPoint(10, resize->height() - 4));
  EXPECT_EQ(help(), QString());
  // Hovering again fills the line once more, so the empty text after the click on the label cannot
  // be left over from the step before.
  hover(check, QPoint(5, 5));
  QTest::mouseClick(control<QLabel>(resize, "Label3"), Qt::LeftButton);
  EXPECT_EQ(help(), QString());
  EXPECT_FALSE(check->isChecked());
}

TEST_F(Form1Dialogs, AttributesGrowsWithWhiteAndUndoGoesBackToTheSizeBeforeTheDialog) {
  QDialog* attributes = open("mnuattributes", "Attributes");
  EXPECT_EQ(attributes->windowTitle(), QStringLiteral("Attributes"));
  EXPECT_TRUE(attributes->windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(control<QLineEdit>(attributes, "Text1")->text(), QStringLiteral("200"));
  EXPECT_EQ(control<QLineEdit>(attributes, "Text2")->text(), QStringLiteral("100"));
  type(attributes, "Text1", "300");
  pressOk(attributes);
  const QImage grown = shown();
  ASSERT_EQ(grown.size(), QSize(300, 100));
  // Column 199 is the last of the old picture and column 200 the first added one, so these checks
  // pin the border exactly.
  EXPECT_EQ(grown.pixel(199, 99), rgb(patternColour(199, 99)));
  EXPECT_EQ(grown.pixel(200, 0), rgb(kWhite));
  EXPECT_EQ(grown.pixel(299, 99), rgb(kWhite));

  item("mnuundo")->trigger();
  const QImage before = shown();
  ASSERT_EQ(before.size(), QSize(200, 100));
  EXPECT_EQ(before.pixel(199, 99), rgb(patternColour(199, 99)));
}

TEST_F(Form1Dialogs, ClosingFromTheTitleBarOrARefusedSizeChangesNothing) {
  QDialog* attributes = open("mnuattributes", "Attributes");
  type(attributes, "Text1", "300");
  attributes->close();
  EXPECT_EQ(shown().size(), QSize(200, 100));

  QDialog* resize = open("mnuresize", "resize");
  // A width of 0 is refused with one warning, and the dialog stays open for another try.
  type(resize, "Text1", "0");
  pressOk(resize);
  EXPECT_TRUE(resize->isVisible());
  EXPECT_EQ(scripted.messageBox.warnings.size(), 1u);
  EXPECT_EQ(shown().size(), QSize(200, 100));
  resize->close();
  // Opened again, it reads the canvas afresh.
  open("mnuresize", "resize");
  EXPECT_EQ(control<QLineEdit>(resize, "Text1")->text(), QStringLiteral("200"));
}

TEST_F(Form1Dialogs, AboutShowsOurPictureAcrossTheTopAndOkAtTheBottomLeftClosesIt) {
  item("mnuabout")->trigger();
  QDialog* about = dialog("About");
  ASSERT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
  const auto* picture = control<QLabel>(about, "Picture1");
  EXPECT_EQ(picture->geometry().top(), 0);
  EXPECT_EQ(picture->width(), about->width());
  auto* ok = control<QPushButton>(about, "OK");
  EXPECT_EQ(ok->text(), QStringLiteral("OK"));
  EXPECT_LT(ok->geometry().left(), about->width() / 4);
  // bottom() is the last row inside the rectangle, so a button starting on the very next row
  // passes.
  EXPECT_GT(ok->geometry().top(), picture->geometry().bottom());
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(about->isVisible());
}

}  // namespace
}  // namespace velmora
