/*
 * Lays the About window out by hand from the size of its picture, which alone decides how wide and
 * tall the window is. The constructor builds everything once. OK only hides the dialog, so
 * showAbout() brings the same window up again.
 */
#include "mainwindow/about_window.h"

#include <QLabel>
#include <QPushButton>

#include "mainwindow/about_picture.h"
#include "mainwindow/program_version.h"

namespace velmora {

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("About"));
  setWindowTitle(QStringLiteral("About"));
  setModal(false);
  const QImage art = aboutPicture();
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setPixmap(QPixmap::fromImage(art));
  picture->setGeometry(0, 0, art.width(), art.height());
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setGeometry(8, art.height() + 8, 81, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* version = new QLabel(QStringLiteral("Version %1").arg(QLatin1String(kProgramVersion)), this);
  version->setObjectName(QStringLiteral("Version"));
  // OK spans x 8 to 88, so the label starts at 88 + 1 + 12 = 101. A picture 400 wide leaves it 400
  // - 88 - 20 = 292 pixels.
  version->setGeometry(ok->geometry().right() + 1 + 12, ok->y(), art.width() - ok->geometry().right() - 20, ok->height());
  setFixedSize(art.width(), ok->geometry().bottom() + 1 + 8);
}

void AboutWindow::showAbout() {
  show();
  raise();
  activateWindow();
}

}  // namespace velmora
