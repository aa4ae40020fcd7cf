/*
 * Drives the rectangle options window through its real sliders and OK button, and checks what
 * reaches the editor state. Opening copies the stored rounding into the sliders, moving them
 * changes only the window, and OK alone writes both values back. The last test feeds the state
 * from settings text instead, to get values the sliders cannot show.
 */
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "lifecycle/settings_file.h"
#include "lifecycle/startup.h"
#include "options/box_options_window.h"
#include "support/main_fixture.h"

namespace velmora {
namespace {

class BoxOptions : public ::testing::Test {
 protected:
  QSlider* slider(const char* name) { return window.findChild<QSlider*>(QString::fromLatin1(name)); }
  void pressOk() { QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); }

  // Declared before the window, which works on this same object, so it is built first and
  // destroyed last.
  EditorState state;
  BoxOptionsWindow window{state, nullptr};
};

TEST_F(BoxOptions, OpensModelessWithTheStoredRoundingAndOkAppliesTheSliders) {
  state.curveX = 30;
  state.curveY = 150;
  window.showOptions();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Rectangle Options"));
  EXPECT_EQ(slider("Slider1")->value(), 30);
  EXPECT_EQ(slider("Slider2")->value(), 150);
  EXPECT_EQ(slider("Slider1")->maximum(), 200);

  slider("Slider1")->setValue(12);
  slider("Slider2")->setValue(200);
  pressOk();

  EXPECT_EQ(state.curveX, 12);
  EXPECT_EQ(state.curveY, 200);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(BoxOptions, AnyOtherCloseAppliesNothingAndTheNextOpeningShowsTheStoredValues) {
  state.curveX = 5;
  state.curveY = 6;
  const std::pair<const char*, void (*)(BoxOptionsWindow&)> closes[] = {
      {"title bar", [](BoxOptionsWindow& w) { w.close(); }},
      {"Escape", [](BoxOptionsWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
  };
  // One window serves both ways of closing, so values left over from the first round would show in
  // the second. The sliders go to 100 and 120, far from the stored 5 and 6, so a reopening that
  // failed to reload them could not pass.
  for (const auto& [how, close] : closes) {
    SCOPED_TRACE(how);
    window.showOptions();
    slider("Slider1")->setValue(100);
    slider("Slider2")->setValue(120);
    close(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(state.curveX, 5);
    EXPECT_EQ(state.curveY, 6);

    window.showOptions();
    EXPECT_EQ(slider("Slider1")->value(), 5);
    EXPECT_EQ(slider("Slider2")->value(), 6);
    window.close();
  }
}

TEST_F(BoxOptions, ShowingItWhileOpenKeepsTheSlidersAsTheUserLeftThem) {
  window.showOptions();
  slider("Slider1")->setValue(77);
  // The stored rounding is not 77, so a second call that reloaded the sliders would lose the
  // user's move.
  window.showOptions();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(slider("Slider1")->value(), 77);
}

TEST(BoxOptionsFromSettings, RoundingOutsideTheSliderRangeOpensAtTheNearestEndAndStaysUntilOk) {
  testing::MainFixture f;
  // Parsing and applying keep 500 and -20 as they are. The sliders run from 0 to 200 and show the
  // ends, and closing without OK must not write those ends back.
  applySettings(f.context, parseSettings("500\r\n-20\r\n"));
  ASSERT_EQ(f.state.curveX, 500);
  BoxOptionsWindow window(f.state, nullptr);

  window.showOptions();
  EXPECT_EQ(window.findChild<QSlider*>(QStringLiteral("Slider1"))->value(), 200);
  EXPECT_EQ(window.findChild<QSlider*>(QStringLiteral("Slider2"))->value(), 0);
  window.close();
  EXPECT_EQ(f.state.curveX, 500);
  EXPECT_EQ(f.state.curveY, -20);
}

}  // namespace
}  // namespace velmora
