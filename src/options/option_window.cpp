#include "options/option_window.h"

#include <QPushButton>

namespace velmora {

OptionWindow::OptionWindow(const QString& name, const QString& caption, QSize clientSize, Qt::WindowFlags kind,
                           QWidget* parent)
    : QDialog(parent, kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(name);
  setWindowTitle(caption);
  setFixedSize(clientSize);
  setModal(false);
}

void OptionWindow::showOptions() {
  if (!isVisible()) {
    showSettings();
    show();
  }
  raise();
  activateWindow();
}

void OptionWindow::addOkButton(const QRect& place) {
  auto* button = new QPushButton(QStringLiteral("OK"), this);
  button->setObjectName(QStringLiteral("Command1"));
  button->setGeometry(place);
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, &QDialog::accept);
}

void OptionWindow::accept() {
  applySettings();
  QDialog::accept();
}

}  // namespace velmora
