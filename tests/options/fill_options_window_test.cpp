/*
 * Checks how the fill options window ties two radio buttons to the stored fill mode: 0 is the
 * first, 1 the second, and a different number such as 7 checks neither. Opening reads the mode,
 * and OK writes it only if a button is chosen. The tests click real positions in the controls, so
 * the area that answers to the mouse is covered too.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "options/fill_options_window.h"

namespace velmora {
namespace {

class FillOptions : public ::testing::Test {
 protected:
  QRadioButton* option(const char* name) { return window.findChild<QRadioButton*>(QString::fromLatin1(name)); }
  // Aims near the top right corner, away from the indicator, so an option button must answer
  // across its whole caption.
  void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 4, 4)); }
  void pressOk() { click(window.findChild<QPushButton*>(QStringLiteral("Command1"))); }

  EditorState state;
  FillOptionsWindow window{state, nullptr};
};

TEST_F(FillOptions, OpensWithTheButtonOfTheStoredMode) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Fill options"));
  EXPECT_EQ(option("Option1")->text(), QStringLiteral("Fill until a border matching the left click color is reached"));
  EXPECT_EQ(option("Option2")->text(), QStringLiteral("Fill Until any border is reached"));
  const struct {
    int mode;
    bool option1;
    bool option2;
  } cases[] = {{1, false, true}, {0, true, false}, {7, false, false}, {1, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    state.fillMode = c.mode;
    window.showOptions();
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(option("Option1")->isChecked(), c.option1);
    EXPECT_EQ(option("Option2")->isChecked(), c.option2);
    window.close();
  }
}

TEST_F(FillOptions, OkSetsTheModeOfTheChosenButton) {
  window.showOptions();
  // The clicks land on the first line of the wrapped caption, above the one line that Qt's own
  // option button would answer to.
  click(option("Option1"));
  pressOk();
  EXPECT_EQ(state.fillMode, 0);
  EXPECT_FALSE(window.isVisible());

  window.showOptions();
  click(option("Option2"));
  EXPECT_FALSE(option("Option1")->isChecked());
  pressOk();
  EXPECT_EQ(state.fillMode, 1);
}

TEST_F(FillOptions, OkWithNeitherButtonChosenKeepsTheMode) {
  state.fillMode = 7;
  window.showOptions();
  pressOk();
  EXPECT_EQ(state.fillMode, 7);
}

TEST_F(FillOptions, AnyOtherCloseLeavesTheModeAndTheNextOpeningShowsIt) {
  window.showOptions();
  click(option("Option1"));
  window.close();
  // The mode was never set here: 1 is what a new state holds, and the click on the first button
  // would have made it 0.
  EXPECT_EQ(state.fillMode, 1);
  window.showOptions();
  EXPECT_TRUE(option("Option2")->isChecked());
}

}  // namespace
}  // namespace velmora
