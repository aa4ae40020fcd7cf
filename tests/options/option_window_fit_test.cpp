/*
 * Opens the fill and rectangle options windows and measures whether their titles, option captions
 * and controls fit. Text is measured with the fonts and style in use at run time, so a longer
 * caption or a wider font fails here rather than being cut off on screen.
 */
#include <memory>

#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include "options/box_options_window.h"
#include "options/fill_options_window.h"

namespace velmora {
namespace {

int boldTitleWidth(const QWidget& window) {
  QFont bold = window.font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(window.windowTitle());
}

// Height of a radio button's caption wrapped into the room right of its indicator.
int wrappedCaptionHeight(const QRadioButton& button) {
  // The style needs the button's own rectangle, state and font to place the indicator, so the
  // option is filled from the button before asking.
  QStyleOptionButton option;
  option.initFrom(&button);
  const QRect indicator = button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
  const int spacing = button.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, &button);
  // QRect::right() is the last pixel inside, hence the + 1: an indicator of 16 pixels at x = 0 has
  // right() 15, and the caption starts at 16 plus the spacing.
  const int room = button.width() - (indicator.right() + 1 + spacing);
  // The height of 1 << 20 is only a bound too large to matter; the width alone decides where lines
  // break.
  return button.fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, button.text()).height();
}

TEST(OptionWindowFit, TitlesAndCaptionsShowWholeAndEveryControlLiesInside) {
  EditorState state;
  std::unique_ptr<OptionWindow> windows[] = {std::make_unique<FillOptionsWindow>(state, nullptr),
                                             std::make_unique<BoxOptionsWindow>(state, nullptr)};
  for (auto& window : windows) {
    SCOPED_TRACE(window->objectName().toStdString());
    window->showOptions();
    // A title bar spends about 100 pixels on its icon and three buttons.
    EXPECT_GE(window->width(), boldTitleWidth(*window) + 100);
    EXPECT_TRUE(window->rect().contains(window->childrenRect()));
    for (const QRadioButton* button : window->findChildren<QRadioButton*>()) {
      SCOPED_TRACE(button->text().toStdString());
      EXPECT_LE(wrappedCaptionHeight(*button), button->height());
    }
    window->close();
  }
}

}  // namespace
}  // namespace velmora
