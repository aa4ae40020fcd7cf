#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "options/wrapping_radio_button.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

int boldTitleWidth(const QWidget& window) {
  QFont bold = window.font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(window.windowTitle());
}

// The room the style leaves a button's caption: right of a check box's or an option button's
// indicator and its spacing, inside a push button's frame and margins.
QRect captionRoom(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QStyle::SubElement room = qobject_cast<const QCheckBox*>(&button)      ? QStyle::SE_CheckBoxContents
                                  : qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                                                               : QStyle::SE_PushButtonContents;
  return button.style()->subElementRect(room, &option, &button);
}

// What the caption needs in the control's own font: one line, or lines wrapped at the room's
// width where the control wraps them.
QSize captionSize(const QWidget& control, const QString& text, const QRect& room, bool wraps) {
  const QFontMetrics metrics = control.fontMetrics();
  if (!wraps) return metrics.size(Qt::TextShowMnemonic, text);
  return metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap | Qt::TextShowMnemonic, text)
      .size();
}

void expectCaptionsWhole(const QWidget& window) {
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!qobject_cast<const QCheckBox*>(button) && !qobject_cast<const QRadioButton*>(button) &&
        !qobject_cast<const QPushButton*>(button))
      continue;
    if (button->text().isEmpty()) continue;
    SCOPED_TRACE(button->objectName().toStdString() + " \"" + button->text().toStdString() + "\"");
    const QRect room = captionRoom(*button);
    const QSize needed = captionSize(*button, button->text(), room, qobject_cast<const WrappingRadioButton*>(button));
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), button->height());
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const QSize needed = captionSize(*label, label->text(), room, label->wordWrap());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
  }
}

// Every window of the program, opened as the user opens it, in the fonts it uses.
class WindowFit : public ::testing::Test {
 protected:
  WindowFit() {
    scripted.random.values = {0.5};  // the spray options' sample
    scripted.random.cycle = true;
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
    form.resize(800, 600);
    form.show();
  }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

TEST_F(WindowFit, TitlesAndCaptionsShowWholeAndEveryControlLiesInside) {
  const struct {
    const char* item;
    const char* window;
  } windows[] = {
      {"mnuspraytool", "sprayop"}, {"mnuboxtool", "Form2"},       {"mnufilltool", "filltyp"},
      {"mnustamptool", "stamper"}, {"mnuicon", "frmicon"},        {"mnuresize", "resize"},
      {"mnuattributes", "Attributes"}, {"mnuabout", "About"},
  };
  {
    SCOPED_TRACE("Form1");
    expectCaptionsWhole(form);
  }
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    form.findChild<QAction*>(QString::fromLatin1(w.item))->trigger();
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String(w.window) && top->isVisible()) window = top;
    ASSERT_NE(window, nullptr);
    // A title bar spends about 100 pixels on its icon and three buttons.
    EXPECT_GE(window->width(), boldTitleWidth(*window) + 100);
    EXPECT_TRUE(window->rect().contains(window->childrenRect()));
    expectCaptionsWhole(*window);
    if (QLatin1String(w.window) == QLatin1String("stamper")) {
      // The library opens from the stamp options.
      QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
      QWidget* library = form.findChild<QWidget*>(QStringLiteral("loadstamp"));
      ASSERT_NE(library, nullptr);
      SCOPED_TRACE("loadstamp");
      expectCaptionsWhole(*library);
      library->close();
    }
    window->close();
  }
}

}  // namespace
}  // namespace velmora
