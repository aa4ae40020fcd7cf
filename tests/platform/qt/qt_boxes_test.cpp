/*
 * Answers modal boxes from inside their own event loops and checks what the blocking ask calls
 * return. An action is queued first with whenShown, then ask opens the box and runs the loop that
 * fires it. Reversing the two would leave ask waiting with nobody to answer.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/qt/qt_input_box.h"
#include "platform/qt/qt_message_box.h"

namespace velmora {
namespace {

// Acts on the modal box as soon as it is up, the way a user would after reading it.
template <typename Box>
void whenShown(std::function<void(Box&)> act) {
  // A zero timeout fires on the next turn of an event loop, which here is the loop ask runs while
  // its box is open. The action is moved into the timer's lambda because whenShown has returned by
  // then.
  QTimer::singleShot(0, [act = std::move(act)] {
    auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no modal box is shown";
      return;
    }
    act(*box);
  });
}

TEST(QtMessageBoxTest, AnswersWithTheButtonClickedOrTheEscapeButton) {
  QtMessageBox messages(nullptr);
  const struct {
    MessageButtons buttons;
    QMessageBox::StandardButton clicked;  // NoButton: the user closes the box
    MessageAnswer answer;
  } cases[] = {
      {MessageButtons::YesNoCancel, QMessageBox::Yes, MessageAnswer::Yes},
      {MessageButtons::YesNoCancel, QMessageBox::No, MessageAnswer::No},
      {MessageButtons::YesNoCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
      {MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No},
      {MessageButtons::YesNoCancel, QMessageBox::NoButton, MessageAnswer::Cancel},
      {MessageButtons::YesNo, QMessageBox::NoButton, MessageAnswer::No},
  };
  for (const auto& c : cases) {
    bool checked = false;
    // Capturing by reference works because the lambda runs during the ask call below, while c and
    // checked are still alive.
    whenShown<QMessageBox>([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), QStringLiteral("Velmora"));
      // Only the three-button question carries the question icon.
      EXPECT_EQ(box.icon(), c.buttons == MessageButtons::YesNoCancel ? QMessageBox::Question : QMessageBox::NoIcon);
      EXPECT_EQ(box.button(QMessageBox::Cancel) != nullptr,
                c.buttons == MessageButtons::YesNoCancel);
      checked = true;
      if (c.clicked == QMessageBox::NoButton) {
        // Closing clicks no button, so the answer must come from the escape button: Cancel where
        // there is one, No for a plain yes/no question.
        box.close();
      } else {
        box.button(c.clicked)->click();
      }
    });
    EXPECT_EQ(messages.ask(QStringLiteral("Save changes?"), c.buttons), c.answer);
    // Fails if ask returned without the action having looked at a box.
    EXPECT_TRUE(checked);
  }
}

TEST(QtInputBoxTest, ReturnsTheTextOrNothingOnCancel) {
  QtInputBox input(nullptr);
  whenShown<QInputDialog>([](QInputDialog& box) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Velmora"));
    EXPECT_EQ(box.labelText(), QStringLiteral("Text:"));
    box.setTextValue(QStringLiteral("Hello"));
    box.accept();
  });
  EXPECT_EQ(input.ask(QStringLiteral("Text:")), QStringLiteral("Hello"));

  whenShown<QInputDialog>([](QInputDialog& box) {
    box.setTextValue(QStringLiteral("typed, then cancelled"));
    box.reject();
  });
  // A null QString equals an empty one, so this accepts either, but not the text typed before the
  // cancel.
  EXPECT_EQ(input.ask(QStringLiteral("Text:")), QString());
}

}  // namespace
}  // namespace velmora
