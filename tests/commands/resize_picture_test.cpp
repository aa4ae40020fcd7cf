/*
 * Exercises the two commands that change the picture's size: one scales the picture, the other
 * adds white or cuts off. Each test follows the dialog's path: take the undo snapshot where undo
 * matters, open the fields from the current canvas, edit their texts, and press OK. OK either
 * changes the canvas, the mirror and the base sizes together, or refuses with a warning and leaves
 * them alone. Later tests combine the commands with zoom, undo and a text waiting to be placed,
 * which depend on that shared state.
 */
#include <gtest/gtest.h>

#include "commands/canvas_attributes.h"
#include "commands/new_picture_size.h"
#include "commands/resize_picture.h"
#include "commands/undo_redo.h"
#include "commands/zoom.h"
#include "platform/raster/pixel_format.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "tools/canvas_input.h"
#include "tools/canvas_overlays.h"
#include "tools/text_test_support.h"

namespace velmora {
namespace {

using testing::MainFixture;
using testing::patternColour;
using testing::samePixels;

// A picture of 2 x 2 blocks, block (i, j) in the pattern colour of (i, j): halved, it is the
// pattern exactly, whichever pixel of a block the scaling samples.
Picture blockPicture(int width, int height) {
  // Rows of the buffer hold raw pixels, so each pattern colour is converted before it is written.
  // Each block index is the pixel position divided by two and rounded down: columns 6 and 7 both
  // belong to block 3.
  auto pixels = PixelBuffer::create(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels->writableRow(y)[x] = pixelFromColour(patternColour(x / 2, y / 2));
  return Picture::bitmap(std::move(pixels));
}

void expectBothShow(const MainFixture& f, const Picture& picture) {
  EXPECT_TRUE(samePixels(f.surfaces.canvas.image(), picture));
  EXPECT_TRUE(samePixels(f.surfaces.mirror.image(), picture));
}

// Starts from a 200 x 100 picture, so the proportion in the tests below is 2 to 1 unless they open
// another one.
struct Resized : ::testing::Test {
  Resized() { testing::openOnCanvas(f.context, blockPicture(200, 100)); }

  // The snapshot comes first, so undo goes back to the picture as it was before the dialog opened.
  ResizeFields open() {
    takeSizeDialogSnapshot(f.context);
    return openResizeFields(f.context);
  }

  MainFixture f;
};

TEST_F(Resized, OpeningShowsTheCanvasSizeUncheckedAndTakesTheUndoSnapshot) {
  // Drawn on the mirror alone, which makes it differ from the canvas. The snapshot can then match
  // only if it was taken from the mirror.
  f.surfaces.mirror.filledBox(0, 0, 10, 10, kRed);
  const ResizeFields fields = open();
  EXPECT_EQ(fields.widthText, QStringLiteral("200"));
  EXPECT_EQ(fields.heightText, QStringLiteral("100"));
  EXPECT_FALSE(fields.keepProportions);
  // The proportion is kept apart from the two texts, so it stays 200 to 100 however the boxes are
  // edited.
  EXPECT_EQ(fields.aspectWidth, 200);
  EXPECT_EQ(fields.aspectHeight, 100);
  EXPECT_TRUE(f.controls.undoEnabled);
  EXPECT_TRUE(samePixels(f.surfaces.undo, f.surfaces.mirror.image()));
}

// The whole new canvas is the scaled picture: no white last column or row.
TEST_F(Resized, HalvingFillsTheWholeNewCanvas) {
  ResizeFields fields = open();
  fields.widthText = QStringLiteral("100");
  fields.heightText = QStringLiteral("50");
  ASSERT_TRUE(resizeOk(f.context, fields));
  // Both the size and the pixels must match, so a scaling that left the last column or row
  // unfilled would fail here.
  expectBothShow(f, testing::patternPicture(100, 50));
  EXPECT_EQ(f.session.baseScaleWidth, 100);
  EXPECT_EQ(f.session.baseScaleHeight, 50);
}

TEST_F(Resized, KeepingProportionsTheFocusedBoxFollowsTheOtherAndOkLetsTheWidthWin) {
  ResizeFields fields = open();
  fields.keepProportions = true;
  fields.widthText = QStringLiteral("300");
  // The box that gets the focus is worked out from the other one: 300 x 100 / 200 = 150.
  resizeHeightFocused(fields);
  EXPECT_EQ(fields.heightText, QStringLiteral("150"));
  resizeWidthFocused(fields);  // already in proportion: nothing changes
  EXPECT_EQ(fields.widthText, QStringLiteral("300"));
  fields.heightText = QStringLiteral("75");
  // The same rule the other way round: 75 x 200 / 100 = 150.
  resizeWidthFocused(fields);
  EXPECT_EQ(fields.widthText, QStringLiteral("150"));

  fields.widthText = QStringLiteral("300");
  // Out of proportion on purpose. OK works the height out from the width again, 300 x 100 / 200 =
  // 150, drops the 400 and writes the result back into the fields it was given.
  fields.heightText = QStringLiteral("400");
  ASSERT_TRUE(resizeOk(f.context, fields));
  EXPECT_EQ(fields.heightText, QStringLiteral("150"));
  EXPECT_EQ(f.surfaces.canvas.width(), 300);
  EXPECT_EQ(f.surfaces.canvas.height(), 150);
  EXPECT_EQ(f.surfaces.mirror.width(), 300);
  EXPECT_EQ(f.surfaces.mirror.height(), 150);
}

TEST_F(Resized, ProportionsAreWrittenUnroundedAndOnlyWhenChecked) {
  // A proportion that does not divide evenly: 600 x 337 / 505 = 400.396039603960..., which the box
  // shows to 15 significant digits with the closing zero dropped.
  testing::openOnCanvas(f.context, testing::patternPicture(505, 337));
  ResizeFields fields = open();
  fields.widthText = QStringLiteral("600");
  resizeHeightFocused(fields);
  EXPECT_EQ(fields.heightText, QStringLiteral("337"));
  fields.keepProportions = true;
  resizeHeightFocused(fields);
  EXPECT_EQ(fields.heightText, QStringLiteral("400.39603960396"));
}

TEST_F(Resized, WithoutAProportionToKeepTheBoxesStayAsTyped) {
  // Keeping the proportions is checked, but an aspect width of 0 leaves nothing to divide by. The
  // typed 300 x 40 must then survive both focus changes and OK.
  ResizeFields fields{QStringLiteral("300"), QStringLiteral("40"), true, 0, 100};
  resizeHeightFocused(fields);
  resizeWidthFocused(fields);
  EXPECT_EQ(fields.widthText, QStringLiteral("300"));
  EXPECT_EQ(fields.heightText, QStringLiteral("40"));
  ASSERT_TRUE(resizeOk(f.context, fields));
  EXPECT_EQ(f.surfaces.canvas.height(), 40);
}

TEST_F(Resized, UndoAfterOkBringsBackThePictureAndSizeFromBeforeTheDialog) {
  const Picture before = f.surfaces.mirror.image();
  ResizeFields fields = open();
  // Drawn while the dialog stands open: taken back with the rest.
  f.surfaces.mirror.filledBox(0, 0, 50, 50, kRed);
  fields.widthText = QStringLiteral("60");
  fields.heightText = QStringLiteral("70");
  ASSERT_TRUE(resizeOk(f.context, fields));
  undo(f.context);
  expectBothShow(f, before);
}

// The select tool restores its saved picture at its next press; after a resize that must be
// the resized one.
TEST_F(Resized, TheSelectToolsSavedPictureIsTheResizedOne) {
  f.state.currentTool = ToolCode::Select;
  ResizeFields fields = open();
  fields.widthText = QStringLiteral("100");
  fields.heightText = QStringLiteral("50");
  ASSERT_TRUE(resizeOk(f.context, fields));
  // Scaling only the canvas and the mirror would leave the select tool with a picture of the old
  // size to restore.
  EXPECT_TRUE(samePixels(f.session.selectionBase, f.surfaces.mirror.image()));
}

TEST(Attributes, GrowingAddsWhiteAndShrinkingCutsItOffAgain) {
  MainFixture f;
  const Picture picture = testing::patternPicture(200, 100);
  testing::openOnCanvas(f.context, picture);
  takeSizeDialogSnapshot(f.context);
  const AttributesFields opened = openAttributesFields(f.context);
  EXPECT_EQ(opened.widthText, QStringLiteral("200"));
  EXPECT_EQ(opened.heightText, QStringLiteral("100"));

  // The fields are width, then height. They can be a temporary here, because nothing is read back
  // from them, unlike the resize fields, whose height OK may rewrite.
  ASSERT_TRUE(attributesOk(f.context, {QStringLiteral("300"), QStringLiteral("100")}));
  for (const DrawingSurface* surface : {&f.surfaces.canvas, &f.surfaces.mirror}) {
    // The sizes are asserted before any point is read, so the loops stay inside the surface.
    // Columns 0 to 199 hold the old picture and columns 200 to 299 must be white.
    ASSERT_EQ(surface->width(), 300);
    ASSERT_EQ(surface->height(), 100);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 300; ++x)
        ASSERT_EQ(surface->readPoint(x, y), x < 200 ? patternColour(x, y) : kWhite) << x << "," << y;
  }
  EXPECT_EQ(f.session.baseScaleWidth, 300);

  // Takes away just the 100 white columns, so what remains must equal the first picture pixel for
  // pixel.
  ASSERT_TRUE(attributesOk(f.context, {QStringLiteral("200"), QStringLiteral("100")}));
  expectBothShow(f, picture);

  undo(f.context);  // the snapshot is from before the first dialog
  expectBothShow(f, picture);
}

// Either command makes its size the zoom-1 size.
TEST(SizeCommands, X1KeepsTheNewSizeAndX2DoublesIt) {
  const auto resize = [](MainFixture& f) {
    ResizeFields fields = openResizeFields(f.context);
    fields.widthText = QStringLiteral("120");
    fields.heightText = QStringLiteral("90");
    // A failed assertion leaves only this lambda. The failure is recorded, but the test that
    // called it goes on.
    ASSERT_TRUE(resizeOk(f.context, fields));
  };
  const auto attributes = [](MainFixture& f) {
    ASSERT_TRUE(attributesOk(f.context, {QStringLiteral("120"), QStringLiteral("90")}));
  };
  // The plus signs turn the two lambdas, each of its own type, into plain function pointers, so
  // that one list can hold both.
  for (const auto& command : {+resize, +attributes}) {
    MainFixture f;
    testing::openOnCanvas(f.context, testing::patternPicture(200, 100));
    command(f);
    const Picture changed = f.surfaces.mirror.image();
    // Zoom works from the base sizes. Had they stayed at 200 x 100, zoom 1 would bring that size
    // back; with 120 x 90 it changes nothing, and zoom 2 gives 240 x 180.
    zoom(f.context, 1);
    expectBothShow(f, changed);
    zoom(f.context, 2);
    EXPECT_EQ(f.surfaces.canvas.width(), 240);
    EXPECT_EQ(f.surfaces.canvas.height(), 180);
  }
}

// Both put a new picture on the canvas, which takes a waiting text's outline with it: the
// outline must show again, or placing the text inverts a box where the outline no longer is.
TEST(SizeCommands, ATextWaitingToBePlacedKeepsItsOutlineAndIsPlacedCleanly) {
  const auto resize = [](MainFixture& f) {
    ResizeFields fields = openResizeFields(f.context);
    // The fields go back as they were opened, so the size stays the same. Even then the canvas
    // gets a new picture, and that is what puts the outline at risk.
    ASSERT_TRUE(resizeOk(f.context, fields));
  };
  const auto attributes = [](MainFixture& f) {
    ASSERT_TRUE(attributesOk(f.context, openAttributesFields(f.context)));
  };
  for (const auto& command : {+resize, +attributes}) {
    testing::TextFixture f;
    beginTextPlacement(f.context, QStringLiteral("Wait"));
    canvasMove(f.context, {0, 0, 20, 10});
    command(f);
    // The press is at another point than the last move, with no move between. The outline at 20,
    // 10 therefore has to be taken away by the press itself.
    canvasPress(f.context, {1, 0, 30, 20});
    canvasRelease(f.context, {1, 0, 30, 20});
    // The expected picture has the text at the pressed point and nothing else, so a leftover frame
    // on either surface fails.
    EXPECT_TRUE(f.canvasAndMirrorShow(f.withTextOnly(QStringLiteral("Wait"), 30, 20)));
  }
}

// A refusal names what the user typed: the box that holds no side's size, or the whole size
// when only the two together are too many pixels, with large numbers' digits grouped.
TEST(SizeCommands, RefusedSizesNameTheBoxOrTheSizeAndTheLimitAndChangeNothing) {
  // The cases cover texts that are no number, empty or blank boxes, values too large for a double,
  // and sizes outside 1 to 32,767. A long text is cut after 24 characters. When both boxes are
  // wrong, the width is named. 30000 x 30000 passes for each side but makes 900,000,000 pixels,
  // above the limit of 432,000,000. 20000.4 is named as 20,000, the whole number it is taken as.
  const struct {
    const char* width;
    const char* height;
    // Only a part of the message, looked for anywhere in it. The limits are the same for each case
    // and are checked on their own.
    const char* named;
  } cases[] = {
      {"abc", "100", "the width box holds \"abc\", which cannot be a width"},
      {"100", "", "the height box is empty"},
      {"100", " \t", "the height box is empty"},
      {"1e400", "10", "the width box holds \"1e400\", which cannot be a width"},
      {"-1e400", "10", "the width box holds \"-1e400\", which cannot be a width"},
      {"100", "-5", "the height box holds \"-5\", which cannot be a height"},
      {"0", "100", "the width box holds \"0\", which cannot be a width"},
      {"0.4", "100", "the width box holds \"0.4\", which cannot be a width"},
      {"&H", "100", "the width box holds \"&H\", which cannot be a width"},
      {"&HFFFFFFFF", "1", "the width box holds \"&HFFFFFFFF\", which cannot be a width"},
      {"40000", "10", "the width box holds \"40000\", which cannot be a width"},
      {"32768", "10", "the width box holds \"32768\", which cannot be a width"},
      {"12345678901234567890123456789", "10",
       "the width box holds \"123456789012345678901234...\", which cannot be a width"},
      {"abc", "-5", "the width box holds \"abc\""},
      {"30000", "30000", "the picture 30,000 x 30,000 pixels."},
      {"20000.4", "30000", "the picture 20,000 x 30,000 pixels."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height);
    MainFixture f;
    const Picture picture = testing::patternPicture(200, 100);
    testing::openOnCanvas(f.context, picture);
    ResizeFields resize = openResizeFields(f.context);
    resize.widthText = QString::fromLatin1(c.width);
    resize.heightText = QString::fromLatin1(c.height);
    EXPECT_FALSE(resizeOk(f.context, resize));
    // Gets the same texts as the resize above. The proportions are unchecked there, so that call
    // has not rewritten the height.
    EXPECT_FALSE(attributesOk(f.context, {resize.widthText, resize.heightText}));
    expectBothShow(f, picture);
    EXPECT_EQ(f.session.baseScaleWidth, 200);
    // Asserted because both warnings are read by index below. The two commands must word a refusal
    // in exactly the same way.
    ASSERT_EQ(f.scripted.messageBox.warnings.size(), 2u);
    EXPECT_EQ(f.scripted.messageBox.warnings[0], f.scripted.messageBox.warnings[1]);
    const QString& message = f.scripted.messageBox.warnings[0];
    EXPECT_TRUE(message.contains(QString::fromLatin1(c.named))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("from 1 to 32,767 pixels"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("at most 432,000,000 pixels"))) << message.toStdString();
  }
}

// With the proportions kept, the height that OK works out is written into its box first, so a
// refusal of it names what the box then shows.
TEST(SizeCommands, AKeptHeightTooSmallIsNamedAsItsBoxShowsIt) {
  MainFixture f;
  testing::openOnCanvas(f.context, testing::patternPicture(200, 100));
  ResizeFields resize = openResizeFields(f.context);
  resize.keepProportions = true;
  resize.widthText = QStringLiteral("1");
  // The height comes to 1 x 100 / 200 = 0.5, below the least size of 1. The text is written before
  // the size is checked, so the box has changed even though OK refuses.
  EXPECT_FALSE(resizeOk(f.context, resize));
  EXPECT_EQ(resize.heightText, QStringLiteral("0.5"));
  ASSERT_EQ(f.scripted.messageBox.warnings.size(), 1u);
  EXPECT_TRUE(f.scripted.messageBox.warnings[0].contains(QStringLiteral("the height box holds \"0.5\"")));
}

}  // namespace
}  // namespace velmora
