// A pasted picture or text waiting for its place follows the pointer; the rectangle the user
// marked with the select tool stays where it was, for Copy and the flips alike.
#include <gtest/gtest.h>

#include "commands/clipboard_commands.h"
#include "commands/flip_invert.h"
#include "support/canvas_pictures.h"
#include "support/main_fixture.h"
#include "tools/canvas_input.h"

namespace velmora {
namespace {

constexpr int kSelectButton = 10;
// The marked rectangle: columns 5 to 14, rows 4 to 11.
constexpr PixelRect kMarked{5, 4, 15, 12};

TEST(WaitingPlacement, LeavesTheMarkedSelectionWhereItIs) {
  const struct {
    const char* name;
    void (*offer)(testing::ScriptedServices&);
  } offers[] = {
      {"picture", [](testing::ScriptedServices& s) { s.clipboard.setPicture(testing::plainPicture(6, 4, kRed)); }},
      {"text",
       [](testing::ScriptedServices& s) {
         s.clipboard.setText(QStringLiteral("Wait"));
         s.messageBox.answers = {MessageAnswer::Yes};
       }},
  };
  for (const auto& offer : offers) {
    SCOPED_TRACE(offer.name);
    testing::MainFixture f;
    testing::openOnCanvas(f.context, testing::patternPicture(30, 20));
    toolBarClick(f.context, kSelectButton);
    canvasPress(f.context, {1, 0, double(kMarked.left), double(kMarked.top)});
    canvasMove(f.context, {1, 0, double(kMarked.right), double(kMarked.bottom)});
    canvasRelease(f.context, {1, 0, double(kMarked.right), double(kMarked.bottom)});

    offer.offer(f.scripted);
    paste(f.context);
    ASSERT_TRUE(f.session.pastePending || f.session.textPending);
    // The outline goes somewhere else, partly over the marked rectangle.
    canvasMove(f.context, {0, 0, 22, 3});

    copySelection(f.context);
    const Picture copied = f.scripted.clipboard.picture().picture;
    ASSERT_EQ(copied.width(), kMarked.width());
    ASSERT_EQ(copied.height(), kMarked.height());
    DrawingSurface copy(copied.width(), copied.height());
    copy.setPicture(copied);
    EXPECT_EQ(copy.readPoint(0, 0), testing::patternColour(kMarked.left, kMarked.top));
    EXPECT_EQ(copy.readPoint(9, 7), testing::patternColour(kMarked.right - 1, kMarked.bottom - 1));

    flipHorizontal(f.context);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool marked = x >= kMarked.left && x < kMarked.right && y >= kMarked.top && y < kMarked.bottom;
        const int from = marked ? kMarked.left + kMarked.right - 1 - x : x;
        ASSERT_EQ(f.surfaces.mirror.readPoint(x, y), testing::patternColour(from, y)) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
