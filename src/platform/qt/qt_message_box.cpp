/*
 * Shows modal message boxes over the parent window and translates Qt's button codes into the
 * program's own answers, so callers never handle Qt's values.
 */
#include "platform/qt/qt_message_box.h"

#include <QMessageBox>

#include "platform/qt/box_title.h"

namespace velmora {

MessageAnswer QtMessageBox::ask(const QString& text, MessageButtons buttons) {
  const bool withCancel = buttons == MessageButtons::YesNoCancel;
  // The choice of buttons also decides the icon: a question mark with Cancel, none for plain Yes
  // and No.
  QMessageBox box(withCancel ? QMessageBox::Question : QMessageBox::NoIcon, boxTitle(), text,
                  withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                             : QMessageBox::Yes | QMessageBox::No,
                  parent_);
  // Pressing Enter straight away answers Yes.
  box.setDefaultButton(QMessageBox::Yes);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      // Closing the box is its escape button: Cancel where there is one, No otherwise.
      return withCancel ? MessageAnswer::Cancel : MessageAnswer::No;
  }
}

void QtMessageBox::warn(const QString& text) { QMessageBox::warning(parent_, boxTitle(), text); }

}  // namespace velmora
