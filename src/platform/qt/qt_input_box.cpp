/*
 * Asks for one line of text, starting empty; a cancel gives a null string, which isEmpty() can't
 * tell from a confirmed empty answer.
 */
#include "platform/qt/qt_input_box.h"

#include <QInputDialog>

#include "platform/qt/box_title.h"

namespace velmora {

QString QtInputBox::ask(const QString& prompt) {
  bool confirmed = false;
  const QString text =
      QInputDialog::getText(parent_, boxTitle(), prompt, QLineEdit::Normal, QString(), &confirmed);
  return confirmed ? text : QString();
}

}  // namespace velmora
