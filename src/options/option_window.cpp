#include "options/option_window.h"

#include <algorithm>

#include <QFontMetrics>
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
    growToFitContents();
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

void OptionWindow::growToFitContents() {
  // The window manager draws the title in its own, often bold, font beside an icon and three
  // buttons; a bold measure plus room for those keeps the title from being cut.
  constexpr int kMargin = 8;
  constexpr int kTitleBarRoom = 120;
  QFont titleFont = font();
  titleFont.setBold(true);
  const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarRoom;
  const QRect contents = childrenRect();
  const QSize needed(std::max({width(), contents.right() + 1 + kMargin, titleWidth}),
                     std::max(height(), contents.bottom() + 1 + kMargin));
  if (needed != size()) setFixedSize(needed);
}

void OptionWindow::accept() {
  applySettings();
  QDialog::accept();
}

}  // namespace velmora
