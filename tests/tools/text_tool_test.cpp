/*
 * Drives the text tool through toolbar clicks and canvas presses, moves and releases, with the
 * user's answers queued in a scripted input box. A press asks for a text, which then waits in the
 * session while its inverted outline follows the pointer on the canvas alone; the next press
 * prints it on canvas and mirror. Most end states are compared pixel by pixel with withTextOnly,
 * which never had an outline drawn on it, so a leftover outline fails the comparison.
 */
#include <functional>

#include <gtest/gtest.h>

#include "commands/pen_width.h"
#include "commands/text_options.h"
#include "commands/undo_redo.h"
#include "commands/zoom.h"
#include "tools/canvas_input.h"
#include "tools/text_test_support.h"

namespace velmora {
namespace {

using testing::TextFixture;

// Indices for toolBarClick, unrelated to the mouse button values in the canvas events.
constexpr int kLineButton = 2;
constexpr int kTextButton = 7;
constexpr int kSelectButton = 10;

class TextTool : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so plain_ already holds the untouched picture
  // when the tool is chosen.
  TextTool() { toolBarClick(f.context, kTextButton); }

  void move(double x, double y) { canvasMove(f.context, {0, 0, x, y}); }
  void press(double x, double y) { canvasPress(f.context, {1, 0, x, y}); }
  void release(double x, double y) { canvasRelease(f.context, {1, 0, x, y}); }
  void click(double x, double y) {
    press(x, y);
    release(x, y);
  }
  // A press that asks for the text, answered by the user.
  void clickAnswering(const QString& answer, double x, double y) {
    // Queued before the click because the prompt takes its answer while the press is being
    // handled.
    f.scripted.inputBox.answers.push_back(answer);
    click(x, y);
  }

  TextFixture f;
  // Must stay declared after f, whose mirror it reads during initialisation.
  const Picture plain_ = f.surfaces.mirror.image();
};

TEST_F(TextTool, PressAsksThenTheOutlineFollowsEveryMoveAndTheNextPressPlacesTheText) {
  // A style other than the initial Solid, so that restoring the user's style can be told from
  // resetting to the default.
  for (DrawingSurface* surface : {&f.surfaces.canvas, &f.surfaces.mirror}) surface->setFillStyle(FillStyle::VerticalLine);
  clickAnswering(QStringLiteral("Wag"), 10, 10);
  EXPECT_EQ(f.scripted.inputBox.prompts, std::vector<QString>{QStringLiteral("TEXT")});
  EXPECT_TRUE(f.session.textPending);
  // Inverting the background 0xC0E0F0 gives 0x3F1F0F, which differs from both the background and
  // the pen colour.
  EXPECT_EQ(f.surfaces.canvas.readPoint(10, 10), testing::kTextBackground ^ 0xFFFFFF) << "outline at the press";
  EXPECT_EQ(f.surfaces.canvas.drawMode(), DrawMode::Invert) << "the release keeps drawing outlines inverted";

  for (const auto& [x, y] : {std::pair{90.0, 40.0}, {3.0, 2.0}, {50.0, 25.0}}) move(x, y);
  EXPECT_FALSE(testing::samePixels(f.surfaces.canvas.image(), plain_));
  EXPECT_TRUE(testing::samePixels(f.surfaces.mirror.image(), plain_));
  click(50, 25);

  EXPECT_TRUE(f.canvasAndMirrorShow(f.withTextOnly(QStringLiteral("Wag"), 50, 25)));
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::VerticalLine);
  EXPECT_EQ(f.state.currentTool, ToolCode::Text);
  // The empty answer counts as a prompt but leaves no second text waiting.
  clickAnswering(QString(), 20, 20);
  EXPECT_EQ(f.scripted.inputBox.prompts.size(), 2u) << "the next press asks for a new text";
}

TEST_F(TextTool, CancelOrEmptyInputDoesNothingAndBlanksArePendingButPrintNothing) {
  clickAnswering(QString(), 10, 10);
  EXPECT_FALSE(f.session.textPending);
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::Solid);
  EXPECT_TRUE(f.canvasAndMirrorShow(plain_));

  // Three blanks are not an empty text: they have a width and so an outline, yet printing them
  // marks no pixel, which is why the picture must equal plain_ again afterwards.
  clickAnswering(QStringLiteral("   "), 10, 10);
  EXPECT_TRUE(f.session.textPending);
  EXPECT_FALSE(testing::samePixels(f.surfaces.canvas.image(), plain_)) << "blanks have an outline";
  move(30, 30);
  click(30, 30);
  EXPECT_TRUE(f.canvasAndMirrorShow(plain_));
  EXPECT_EQ(f.surfaces.canvas.fillStyle(), FillStyle::Solid);
}

TEST_F(TextTool, AnotherToolChosenWhileTextWaitsPlacesItOnItsNextPressAndActsOnlyOnTheOneAfter) {
  clickAnswering(QStringLiteral("Hi"), 5, 5);
  toolBarClick(f.context, kLineButton);
  EXPECT_FALSE(testing::samePixels(f.surfaces.canvas.image(), plain_)) << "the outline stays";

  move(100, 40);
  press(100, 40);
  move(140, 50);  // no button held for the line tool: no band
  release(140, 50);
  EXPECT_TRUE(f.canvasAndMirrorShow(f.withTextOnly(QStringLiteral("Hi"), 100, 40)))
      << "neither band nor final line from the placing press";
  // The placing press must not be recorded as held, or the line tool would treat later moves as a
  // drag.
  EXPECT_EQ(f.state.buttonHeld, 0);

  press(10, 50);
  // Called directly because move() reports no button, and a band needs one. The line runs from
  // (10, 50) to (60, 50), so (30, 50) lies on it, well left of the text at 100.
  canvasMove(f.context, {1, 0, 60, 50});
  release(60, 50);
  EXPECT_EQ(f.surfaces.mirror.readPoint(30, 50), testing::kTextPen) << "the press after it draws a line";
}

// Whatever replaced the canvas's picture or changed what the outline is drawn with while the
// text waited (with the select tool chosen meanwhile, whose leaving puts a picture back too), the
// placement leaves the text alone, the same on both surfaces, and the fill style chosen last.
TEST(TextToolPending, CommandsThatReplaceTheCanvasPictureLeaveNoOutlineBehind) {
  const std::pair<const char*, std::function<void(MainContext&)>> commands[] = {
      {"repaint", repaintCanvas},
      {"zoom X1", [](MainContext& c) { zoom(c, 1); }},
      {"undo", undo},
      {"leaving the select tool", [](MainContext& c) { toolBarClick(c, kLineButton); }},
      {"pen width", [](MainContext& c) {
         // An inverted outline vanishes only when the same pixels are inverted again, so a new
         // width between drawing and erasing could leave a remnant.
         c.controls.penWidthValue = 9;
         penWidthChanged(c);
       }},
      {"font", [](MainContext& c) {
         // The cast holds because the fixture installs the scripted dialog. The larger font
         // changes the outline's size as well, and withTextOnly follows it by taking the mirror's
         // font.
         static_cast<testing::ScriptedCommonDialog&>(c.services.dialog)
             .answers.push_back(testing::DialogAnswer::font({QStringLiteral("DejaVu Serif"), 20}));
         chooseTextFont(c);
       }},
      {"fill style", [](MainContext& c) { chooseFillStyle(c, FillStyle::Cross); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    TextFixture f;
    toolBarClick(f.context, kTextButton);
    f.scripted.inputBox.answers.push_back(QStringLiteral("Abc"));
    canvasPress(f.context, {1, 0, 10, 10});
    canvasRelease(f.context, {1, 0, 10, 10});
    toolBarClick(f.context, kSelectButton);
    // Puts an outline at (40, 20) before the command runs; the move after it then has to cope with
    // whatever the command did to that outline.
    canvasMove(f.context, {0, 0, 40, 20});

    command(f.context);
    canvasMove(f.context, {0, 0, 70, 30});
    canvasPress(f.context, {1, 0, 70, 30});
    canvasRelease(f.context, {1, 0, 70, 30});
    EXPECT_TRUE(f.canvasAndMirrorShow(f.withTextOnly(QStringLiteral("Abc"), 70, 30)));
    // Compared between the surfaces, since the expected style is Cross in one case and the initial
    // one in the others.
    EXPECT_EQ(f.surfaces.canvas.fillStyle(), f.surfaces.mirror.fillStyle());
  }
}

TEST_F(TextTool, TextWithLineBreaksIsLaidOutLineUnderLineInsideItsOutline) {
  const QString text = QStringLiteral("ab\r\nlonger line");
  // Placed at the origin so that width and height serve directly as coordinates: the outline's
  // last pixel is (width - 1, height - 1), and (width, height) is already outside.
  clickAnswering(text, 0, 0);
  const DrawingSurface& canvas = f.surfaces.canvas;
  const int width = canvas.textWidth(text);
  const int height = canvas.textHeight(text);
  EXPECT_EQ(width, canvas.textWidth(QStringLiteral("longer line")));
  // The pair \r\n counts as one break; taken as two it would give three lines.
  EXPECT_EQ(height, 2 * canvas.textHeight(QStringLiteral("ab")));
  const Colour outline = testing::kTextBackground ^ 0xFFFFFF;
  EXPECT_EQ(canvas.readPoint(width - 1, height - 1), outline);
  EXPECT_EQ(canvas.readPoint(width, height), testing::kTextBackground);

  click(0, 0);
  // The second line starts under the first, at the same left edge.
  bool inkOnSecondLine = false;
  // With two equal lines, height / 2 is the top of the second, so pen colour from there down
  // cannot come from a text printed on one line.
  for (int y = height / 2; y < height; ++y)
    for (int x = 0; x < width; ++x) inkOnSecondLine |= f.surfaces.mirror.readPoint(x, y) == testing::kTextPen;
  EXPECT_TRUE(inkOnSecondLine);
  EXPECT_TRUE(testing::samePixels(f.surfaces.canvas.image(), f.surfaces.mirror.image()));
}

}  // namespace
}  // namespace velmora
