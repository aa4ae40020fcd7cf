/*
 * Tests the spray options window, whose sliders write to the state as they move and redraw a
 * sample spray. The sample is random, so the tests read its coloured pixels and check bounds on
 * their spread and number instead of exact pictures. Out-of-range settings are covered as well,
 * since the sliders can show only their nearest ends.
 */
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "options/spray_options_window.h"
#include "platform/services/seeded_random.h"

namespace velmora {
namespace {

// The pixels of the sample that are not white.
std::vector<QPoint> dots(const DrawingSurface& sample) {
  // Dots are collected row by row from the top, so two samples with the same pixels give equal
  // vectors and can be compared directly.
  std::vector<QPoint> found;
  for (int y = 0; y < sample.height(); ++y)
    for (int x = 0; x < sample.width(); ++x)
      if (sample.readPoint(x, y) != kWhite) found.emplace_back(x, y);
  return found;
}

class SprayOptions : public ::testing::Test {
 protected:
  QSlider* slider(const char* name) { return window.findChild<QSlider*>(QString::fromLatin1(name)); }
  std::vector<QPoint> sampleDots() { return dots(window.sample()); }

  EditorState state;
  // State and generator come before the window that uses them, so they outlive it. The generator
  // is shared by all openings within a test.
  SeededRandom random;
  SprayOptionsWindow window{state, random, nullptr};
  // Half the sample's 137 x 113 pixels, rounded half to even.
  const QPoint centre{68, 56};
};

TEST_F(SprayOptions, OpensModelessWithTheStoredSettingsTheLettersAndASample) {
  state.sprayThickness = 7;
  state.sprayDensity = 12;
  window.showOptions();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Spray Tool options"));
  EXPECT_EQ(slider("Slider1")->orientation(), Qt::Horizontal);
  EXPECT_EQ(slider("Slider1")->maximum(), 15);
  EXPECT_EQ(slider("Slider2")->orientation(), Qt::Vertical);
  EXPECT_EQ(slider("Slider2")->maximum(), 20);
  EXPECT_EQ(slider("Slider1")->value(), 7);
  EXPECT_EQ(slider("Slider2")->value(), 12);
  QString letters;
  // Starts below zero so that a first letter at y = 0 still passes; after that each label must lie
  // lower than the one before.
  int lastTop = -1;
  for (int i = 2; i <= 8; ++i) {
    const auto* label = window.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
    letters += label->text();
    EXPECT_GT(label->y(), lastTop) << "spelt downwards";
    lastTop = label->y();
  }
  EXPECT_EQ(letters, QStringLiteral("Density"));
  EXPECT_GT(sampleDots().size(), 10u);
  for (const QPoint& dot : sampleDots()) {
    // The spread is at most twice the thickness each way: 2 * 7 = 14.
    EXPECT_LE(std::abs(dot.x() - centre.x()), 14);
    EXPECT_LE(std::abs(dot.y() - centre.y()), 14);
  }
}

// Thickness is zero first, with full density, then density is zero with full thickness. The step
// between, with both above zero, must add dots, or the last check would prove nothing.
TEST_F(SprayOptions, EitherSliderAtZeroLeavesTheCentreDotAlone) {
  state.sprayThickness = 0;
  state.sprayDensity = 20;
  window.showOptions();
  EXPECT_EQ(sampleDots(), std::vector<QPoint>{centre});
  slider("Slider1")->setValue(15);
  EXPECT_GT(sampleDots().size(), 1u);
  slider("Slider2")->setValue(0);
  EXPECT_EQ(sampleDots(), std::vector<QPoint>{centre});
}

// Each move clears the sample and sprays a new one, and the settings change at once; closing
// without OK keeps them.
TEST_F(SprayOptions, ASliderMoveAppliesAtOnceAndSpraysAFreshSample) {
  window.showOptions();
  QTest::keyClick(slider("Slider1"), Qt::Key_PageUp);  // 1 + 5
  EXPECT_EQ(state.sprayThickness, 6);
  slider("Slider2")->setValue(9);
  EXPECT_EQ(state.sprayDensity, 9);
  // Thickness falls from 6 to 1, so the allowed spread falls from 12 to 2 pixels, and dots kept
  // from the earlier spray would most likely lie outside it.
  slider("Slider1")->setValue(1);
  for (const QPoint& dot : sampleDots()) {
    EXPECT_LE(std::abs(dot.x() - centre.x()), 2) << "the wider sample before was cleared";
    EXPECT_LE(std::abs(dot.y() - centre.y()), 2);
  }
  window.close();
  EXPECT_EQ(state.sprayThickness, 1);
  EXPECT_EQ(state.sprayDensity, 9);
}

TEST_F(SprayOptions, OkAppliesAndClosesAndReopeningShowsTheStoredValuesWithAFreshSample) {
  window.showOptions();
  slider("Slider1")->setValue(3);
  slider("Slider2")->setValue(4);
  // Copied before OK, because the next opening sprays the sample again.
  const std::vector<QPoint> first = sampleDots();
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(state.sprayThickness, 3);
  EXPECT_EQ(state.sprayDensity, 4);

  window.showOptions();
  EXPECT_EQ(slider("Slider1")->value(), 3);
  EXPECT_EQ(slider("Slider2")->value(), 4);
  EXPECT_NE(sampleDots(), first) << "the generator runs on";
  // One centre dot plus at most 2 * thickness * density others gives 1 + 2 * 3 * 4 = 25. Fewer may
  // be counted, as dots can fall on the same pixel.
  EXPECT_LE(sampleDots().size(), 1u + 2 * 3 * 4) << "not drawn over the old sample";
}

// Only a settings file edited by hand holds such values; the sliders show them at their nearest
// ends, and a slider the user has not moved never writes that end back.
TEST_F(SprayOptions, ValuesOutsideTheRangesOpenAtTheNearestEndsWithoutChangingTheSettings) {
  state.sprayThickness = 99;
  state.sprayDensity = -4;
  // Placing the sliders at 15 and 0 must not count as a user's move, or opening alone would
  // overwrite 99 and -4.
  window.showOptions();
  EXPECT_EQ(slider("Slider1")->value(), 15);
  EXPECT_EQ(slider("Slider2")->value(), 0);
  EXPECT_EQ(state.sprayThickness, 99);
  EXPECT_EQ(state.sprayDensity, -4);

  // OK must leave both values too, so it cannot simply copy the slider positions into the state.
  window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(state.sprayThickness, 99);
  EXPECT_EQ(state.sprayDensity, -4);

  window.showOptions();
  // Only the moved slider writes: thickness becomes 6 while density stays at -4, though its slider
  // shows 0.
  slider("Slider1")->setValue(6);
  EXPECT_EQ(state.sprayThickness, 6);
  EXPECT_EQ(state.sprayDensity, -4);
}

}  // namespace
}  // namespace velmora
