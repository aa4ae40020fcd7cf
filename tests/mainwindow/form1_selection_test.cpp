#include <QToolButton>
#include <functional>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"
#include "platform/raster/pixel_format.h"
#include "support/canvas_pictures.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

constexpr int kSelectButton = 10;
constexpr int kFreehandButton = 1;

// Odd in both directions, and small enough that the pattern gives every pixel its own colour.
constexpr int kWidth = 35;
constexpr int kHeight = 19;

// The selection every test drags, as left, top, right, bottom (right and bottom outside it).
constexpr PixelRect kSelection{10, 4, 30, 15};

// The real main window with the pattern picture open, shown offscreen.
class Form1Selection : public ::testing::Test {
 protected:
  Form1Selection() {
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.show();
    // Menu shortcuts reach only the active window.
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    testing::openOnCanvas(context(), pattern);
    form.refresh();
  }

  MainContext& context() { return form.context(); }
  const DrawingSurface& canvasSurface() { return context().surfaces.canvas; }
  const DrawingSurface& mirror() { return context().surfaces.mirror; }
  QAction* action(const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }
  void clickTool(int button) {
    QTest::mouseClick(form.findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(button), Qt::LeftButton);
  }
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(form.canvas(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(form.canvas(), (from + to) / 2);
    QTest::mouseMove(form.canvas(), to);
    QTest::mouseRelease(form.canvas(), Qt::LeftButton, Qt::NoModifier, to);
  }
  // Chooses the select tool and drags kSelection from one corner to the opposite one.
  void select(bool fromBottomRight) {
    clickTool(kSelectButton);
    const QPoint topLeft(kSelection.left, kSelection.top);
    const QPoint bottomRight(kSelection.right, kSelection.bottom);
    if (fromBottomRight) {
      drag(bottomRight, topLeft);
    } else {
      drag(topLeft, bottomRight);
    }
  }
  void activate() {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
  const Picture pattern = testing::patternPicture(kWidth, kHeight);
};

bool onBorder(const PixelRect& rect, int x, int y) {
  return x == rect.left || x == rect.right - 1 || y == rect.top || y == rect.bottom - 1;
}

// What each command leaves in the picture at (x, y), stated from the pattern.
using Expected = std::function<Colour(int x, int y)>;

Colour insideOr(int x, int y, const std::function<Colour()>& inside) {
  const bool in = x >= kSelection.left && x < kSelection.right && y >= kSelection.top && y < kSelection.bottom;
  return in ? inside() : testing::patternColour(x, y);
}

TEST_F(Form1Selection, ARectangleDraggedEitherWayIsCopiedCutFlippedAndInvertedAlike) {
  const int L = kSelection.left;
  const int T = kSelection.top;
  const int W = kSelection.width();
  const int H = kSelection.height();
  const struct {
    const char* item;
    Expected picture;
    bool outlineShown;  // the rectangle is drawn again on the canvas afterwards
    bool copies;
  } cases[] = {
      {"mnucopy", [](int x, int y) { return testing::patternColour(x, y); }, false, true},
      {"mnucut", [](int x, int y) { return insideOr(x, y, [] { return kWhite; }); }, false, true},
      {"mnuhflip",
       [&](int x, int y) { return insideOr(x, y, [&] { return testing::patternColour(2 * L + W - 1 - x, y); }); },
       true, false},
      {"mnuvflip",
       [&](int x, int y) { return insideOr(x, y, [&] { return testing::patternColour(x, 2 * T + H - 1 - y); }); },
       true, false},
      {"mnuinvert",
       [](int x, int y) { return insideOr(x, y, [&] { return testing::patternColour(x, y) ^ kWhite; }); }, true,
       false},
  };
  for (const auto& c : cases) {
    for (const bool fromBottomRight : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.item << (fromBottomRight ? " dragged up-left" : " dragged down-right"));
      testing::openOnCanvas(context(), pattern);
      scripted.clipboard.setText(QStringLiteral("before"));
      select(fromBottomRight);
      action(c.item)->trigger();

      int outlinePixels = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          ASSERT_EQ(mirror().readPoint(x, y), c.picture(x, y)) << x << "," << y;
          const bool differs = canvasSurface().readPoint(x, y) != mirror().readPoint(x, y);
          if (differs) {
            ASSERT_TRUE(c.outlineShown && onBorder(kSelection, x, y)) << x << "," << y;
          }
          outlinePixels += differs;
        }
      }
      EXPECT_EQ(outlinePixels > 0, c.outlineShown);
      EXPECT_EQ(context().session.selectionActive, true);

      ASSERT_EQ(scripted.clipboard.hasBitmap(), c.copies);
      if (c.copies) {
        const Picture copied = scripted.clipboard.picture().picture;
        ASSERT_EQ(copied.width(), W);
        ASSERT_EQ(copied.height(), H);
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x)
            ASSERT_EQ(colourFromPixel(copied.pixels()->row(y)[x]), testing::patternColour(L + x, T + y));
      }
    }
  }
}

TEST_F(Form1Selection, CutLeavesWhiteThatTheNextSelectPressKeeps) {
  select(false);
  action("mnucut")->trigger();
  EXPECT_EQ(canvasSurface().lineStyle(), LineStyle::InsideSolid);
  drag(QPoint(2, 2), QPoint(5, 5));
  for (const DrawingSurface* surface : {&canvasSurface(), &mirror()}) {
    EXPECT_EQ(surface->readPoint(kSelection.left, kSelection.top), kWhite);
    EXPECT_EQ(surface->readPoint(kSelection.right - 1, kSelection.bottom - 1), kWhite);
    EXPECT_EQ(surface->readPoint(kSelection.right, kSelection.bottom), testing::patternColour(30, 15));
  }
}

// Flipping twice, or inverting twice, gives the picture back; the whole-picture flip keeps an
// odd width's middle column (and an odd height's middle row) where it was. With the select tool
// chosen and nothing dragged, a select press afterwards keeps the result.
TEST_F(Form1Selection, FlipsAndInvertTwiceGiveThePictureBack) {
  const struct {
    const char* item;
    Expected once;
  } cases[] = {
      {"mnuhflip", [](int x, int y) { return testing::patternColour(kWidth - 1 - x, y); }},
      {"mnuvflip", [](int x, int y) { return testing::patternColour(x, kHeight - 1 - y); }},
      {"mnuinvert", [](int x, int y) { return testing::patternColour(x, y) ^ kWhite; }},
  };
  for (const auto& c : cases) {
    for (const bool selected : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.item << (selected ? " of a selection" : " of the picture"));
      testing::openOnCanvas(context(), pattern);
      clickTool(kSelectButton);
      if (selected) select(true);
      action(c.item)->trigger();
      if (!selected) {
        QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        for (int y = 0; y < kHeight; ++y)
          for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(mirror().readPoint(x, y), c.once(x, y)) << x << "," << y;
            ASSERT_EQ(canvasSurface().readPoint(x, y), c.once(x, y)) << x << "," << y;
          }
      }
      action(c.item)->trigger();
      EXPECT_TRUE(testing::samePixels(mirror().image(), pattern));
      if (!selected) {
        EXPECT_TRUE(testing::samePixels(canvasSurface().image(), pattern));
      }
      EXPECT_EQ(canvasSurface().drawMode(), DrawMode::Copy);
    }
  }
}

TEST_F(Form1Selection, APastedPictureFollowsThePointerAndIsPlacedOnBothSurfaces) {
  const Picture pasted = testing::plainPicture(6, 4, kRed);
  const int kUserStyle = int(FillStyle::Cross);
  for (const int tool : {kFreehandButton, kSelectButton}) {
    SCOPED_TRACE(tool);
    testing::openOnCanvas(context(), pattern);
    clickTool(tool);
    context().surfaces.canvas.setFillStyle(FillStyle(kUserStyle));
    scripted.clipboard.setPicture(pasted);
    // A second Paste before the first is placed keeps the user's fill style for afterwards.
    action("mnupaste")->trigger();
    QTest::mouseMove(form.canvas(), QPoint(3, 3));
    action("mnupaste")->trigger();
    for (const QPoint at : {QPoint(20, 2), QPoint(8, 9)}) QTest::mouseMove(form.canvas(), at);
    EXPECT_FALSE(testing::samePixels(canvasSurface().image(), mirror().image()));

    // The press places the picture at the outline, then acts for the tool: the drag runs up-left,
    // away from the picture, from its top-left pixel.
    drag(QPoint(8, 9), QPoint(2, 2));
    EXPECT_FALSE(context().session.pastePending);
    EXPECT_EQ(int(canvasSurface().fillStyle()), kUserStyle);
    if (tool == kSelectButton) {
      // The base was taken with the picture in it: a select press brings back the picture with it.
      QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    } else {
      EXPECT_EQ(mirror().readPoint(2, 2), kBlack);
    }
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const bool inPicture = x >= 8 && x < 14 && y >= 9 && y < 13 && !(tool == kFreehandButton && x == 8 && y == 9);
        if (inPicture) {
          ASSERT_EQ(mirror().readPoint(x, y), kRed) << x << "," << y;
        }
        ASSERT_EQ(canvasSurface().readPoint(x, y), mirror().readPoint(x, y)) << x << "," << y;
      }
  }
}

// While a pasted picture waits, commands that put a new picture on the canvas, a new tool and a
// new fill style keep its outline whole: once the picture is placed, no outline pixel remains,
// and the fill style chosen meanwhile is the one kept.
TEST_F(Form1Selection, AWaitingPictureLeavesNoOutlineBehindWhateverHappensMeanwhile) {
  const struct {
    const char* what;
    int tool;  // chosen before the paste
    std::function<void()> meanwhile;
    FillStyle after = FillStyle::Solid;
  } cases[] = {
      {"zoom", kFreehandButton, [&] { action("mnux2")->trigger(); }},
      {"undo", kFreehandButton, [&] { action("mnuundo")->trigger(); }},
      {"shown again", kFreehandButton, [&] { form.canvas()->hide(), form.canvas()->show(); }},
      {"dotted select lines to solid ones", kSelectButton, [&] { clickTool(kFreehandButton); }},
      {"fill style", kFreehandButton, [&] { action("mnufill_6")->trigger(); }, FillStyle::Cross},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::openOnCanvas(context(), pattern);
    context().surfaces.canvas.setFillStyle(FillStyle::Solid);
    clickTool(c.tool);
    QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    scripted.clipboard.setPicture(testing::plainPicture(6, 4, kRed));
    action("mnupaste")->trigger();
    QTest::mouseMove(form.canvas(), QPoint(20, 2));
    c.meanwhile();
    QTest::mouseMove(form.canvas(), QPoint(8, 9));
    QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 9));
    EXPECT_EQ(mirror().readPoint(13, 12), kRed);
    EXPECT_TRUE(testing::samePixels(canvasSurface().image(), mirror().image()));
    EXPECT_EQ(canvasSurface().fillStyle(), c.after);
  }
}

TEST_F(Form1Selection, ClearWhitensBothAndUndoBringsThePictureBack) {
  clickTool(kSelectButton);
  action("mnuclear")->trigger();
  EXPECT_TRUE(testing::samePixels(mirror().image(), testing::plainPicture(kWidth, kHeight, kWhite)));
  EXPECT_TRUE(testing::samePixels(canvasSurface().image(), mirror().image()));
  EXPECT_FALSE(action("mnuundo")->isEnabled());
  // A select press restores the picture without its rectangle: the cleared one.
  QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_EQ(mirror().readPoint(20, 10), kWhite);
  EXPECT_TRUE(action("mnuundo")->isEnabled());
  action("mnuundo")->trigger();
  EXPECT_TRUE(testing::samePixels(mirror().image(), pattern));
  EXPECT_TRUE(testing::samePixels(canvasSurface().image(), pattern));

  // Right after an Undo, Clear leaves Undo disabled.
  action("mnuclear")->trigger();
  EXPECT_FALSE(action("mnuundo")->isEnabled());
}

TEST_F(Form1Selection, CopyAndCutShortcutsFollowTheSelectionAtOnce) {
  activate();
  EXPECT_FALSE(action("mnucopy")->isEnabled());
  EXPECT_FALSE(action("mnupaste")->isEnabled());
  select(false);
  EXPECT_TRUE(action("mnucut")->isEnabled());
  QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(scripted.clipboard.hasBitmap());
  EXPECT_EQ(scripted.clipboard.picture().picture.width(), kSelection.width());
  // The clipboard changed: Paste is offered without opening the menu.
  EXPECT_TRUE(action("mnupaste")->isEnabled());

  clickTool(kFreehandButton);
  EXPECT_FALSE(action("mnucopy")->isEnabled());
  scripted.clipboard.setText(QStringLiteral("kept"));
  QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&form, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(scripted.clipboard.text(), QStringLiteral("kept"));
  EXPECT_TRUE(testing::samePixels(mirror().image(), pattern));

  // Paste stays offered after another program empties the clipboard; opening the menu keeps it.
  scripted.clipboard.clear();
  emit form.findChild<QMenu*>(QStringLiteral("mnuedit"))->aboutToShow();
  EXPECT_TRUE(action("mnupaste")->isEnabled());
  action("mnupaste")->trigger();
  EXPECT_FALSE(context().session.pastePending);
  EXPECT_FALSE(context().session.textPending);
}

// Another program put a picture or text on the clipboard before the window was made: Paste, and
// so Ctrl+V, work from the first moment, before the Edit menu has ever been opened.
TEST(Form1AtStart, PasteIsOfferedForWhatTheClipboardAlreadyHolds) {
  const struct {
    const char* name;
    void (*offer)(testing::ScriptedServices&);
    bool picture;
  } offers[] = {
      {"picture", [](testing::ScriptedServices& s) { s.clipboard.setPicture(testing::plainPicture(6, 4, kRed)); }, true},
      {"text",
       [](testing::ScriptedServices& s) {
         s.clipboard.setText(QStringLiteral("from before"));
         s.messageBox.answers = {MessageAnswer::Yes};
       },
       false},
  };
  for (const auto& offer : offers) {
    SCOPED_TRACE(offer.name);
    QTemporaryDir dir;
    testing::ScriptedServices scripted;
    offer.offer(scripted);
    EditorState state;
    Form1 form{state, scripted.services()};
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("mnupaste"))->isEnabled());
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.context().session.pastePending, offer.picture);
    EXPECT_EQ(form.context().session.textPending, !offer.picture);
  }
}

// A click without a drag leaves a selection of no size: Copy and Cut put nothing on the
// clipboard and change nothing.
TEST_F(Form1Selection, ASelectionOfNoSizeCopiesAndCutsNothing) {
  select(false);
  QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
  ASSERT_TRUE(context().session.selectionActive);
  scripted.clipboard.setText(QStringLiteral("kept"));
  for (const char* item : {"mnucopy", "mnucut"}) {
    SCOPED_TRACE(item);
    action(item)->trigger();
    EXPECT_EQ(scripted.clipboard.text(), QStringLiteral("kept"));
    EXPECT_TRUE(testing::samePixels(mirror().image(), pattern));
  }
}

TEST_F(Form1Selection, PastedTextGoesToTheTextToolOnlyWhenTheUserSaysYes) {
  const QString question =
      QStringLiteral("The clipboard contains text. Do you want to paste this using the text tool?");
  context().surfaces.canvas.setFillStyle(FillStyle::Solid);
  scripted.clipboard.setText(QStringLiteral("hello"));
  scripted.messageBox.answers = {MessageAnswer::No, MessageAnswer::Yes};
  action("mnupaste")->trigger();
  EXPECT_FALSE(context().session.textPending);
  EXPECT_EQ(canvasSurface().fillStyle(), FillStyle::Solid);

  action("mnupaste")->trigger();
  ASSERT_EQ(scripted.messageBox.questions.size(), 2u);
  EXPECT_EQ(scripted.messageBox.questions[1].text, question);
  EXPECT_EQ(scripted.messageBox.questions[1].buttons, MessageButtons::YesNo);
  EXPECT_TRUE(context().session.textPending);
  EXPECT_EQ(context().session.pendingText, QStringLiteral("hello"));
  EXPECT_EQ(canvasSurface().fillStyle(), FillStyle::Transparent);
  EXPECT_EQ(context().session.savedFillStyle, FillStyle::Solid);
}

// A Paste while another placement waits, of either kind, takes the waiting one away: the new one
// is placed alone, no outline of the old one stays, and the user's fill style comes back.
TEST_F(Form1Selection, APasteWhileAnotherPlacementWaitsReplacesIt) {
  const Picture red = testing::plainPicture(6, 4, kRed);
  const auto pastePicture = [&] { scripted.clipboard.setPicture(red); };
  const auto pasteText = [&] {
    scripted.clipboard.setText(QStringLiteral("T"));
    scripted.messageBox.answers.push_back(MessageAnswer::Yes);
  };
  const struct {
    const char* what;
    std::function<void()> first;
    std::function<void()> second;
    bool pictureWins;
  } cases[] = {
      {"picture, then text", pastePicture, pasteText, false},
      {"text, then picture", pasteText, pastePicture, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::openOnCanvas(context(), pattern);
    context().surfaces.canvas.setFillStyle(FillStyle::Solid);
    c.first();
    action("mnupaste")->trigger();
    QTest::mouseMove(form.canvas(), QPoint(20, 2));
    c.second();
    action("mnupaste")->trigger();
    QTest::mouseMove(form.canvas(), QPoint(8, 9));
    QTest::mouseClick(form.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 9));
    EXPECT_FALSE(context().session.pastePending);
    EXPECT_FALSE(context().session.textPending);
    EXPECT_EQ(mirror().readPoint(13, 12) == kRed, c.pictureWins);
    EXPECT_EQ(mirror().readPoint(20, 2), testing::patternColour(20, 2));
    EXPECT_TRUE(testing::samePixels(canvasSurface().image(), mirror().image()));
    EXPECT_EQ(canvasSurface().fillStyle(), FillStyle::Solid);
  }
}

// Select Point leaves the select tool like a tool-bar click: the rectangle is given up, so a
// later invert works on the whole picture as it is then, not on a stale copy.
TEST_F(Form1Selection, SelectPointGivesUpTheSelection) {
  select(false);
  action("mnuselect")->trigger();
  EXPECT_FALSE(context().session.selectionActive);
  EXPECT_TRUE(testing::samePixels(canvasSurface().image(), pattern));
  clickTool(kFreehandButton);
  drag(QPoint(1, 1), QPoint(5, 1));
  action("mnuinvert")->trigger();
  EXPECT_EQ(mirror().readPoint(3, 1), kWhite);
  EXPECT_EQ(mirror().readPoint(20, 10), testing::patternColour(20, 10) ^ kWhite);
}

}  // namespace
}  // namespace velmora
