#include "stamps/stamp_options_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QPushButton>

#include "commands/file_messages.h"
#include "platform/pictures/picture_file.h"
#include "stamps/picture_box.h"
#include "stamps/stamp_choice.h"
#include "stamps/stamp_library_window.h"

namespace velmora {
namespace {

constexpr QSize kClientSize(293, 112);
constexpr int kColumnWidth = 153;  // the buttons and the check box, one above the other

QPushButton* addButton(const QString& name, const QString& text, const QRect& place, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

}  // namespace

StampOptionsWindow::StampOptionsWindow(MainContext& main, std::function<void(const QString&)> showHelp,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main),
      showHelp_(std::move(showHelp)),
      dialog_(main.services.dialog) {
  setObjectName(QStringLiteral("stamper"));
  setWindowTitle(QStringLiteral("Stamp Tool Options"));
  setFixedSize(kClientSize);
  setModal(false);

  preview_ = new PictureBox(QStringLiteral("Picture1"), PictureBox::Fit::OwnSize, this);
  preview_->setGeometry(8, 8, 121, 97);
  preview_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  preview_->setLineWidth(2);

  connect(addButton(QStringLiteral("Command1"), QStringLiteral("Load stamp from library"), {136, 8, 153, 17}, this),
          &QPushButton::clicked, this, &StampOptionsWindow::openLibrary);
  connect(addButton(QStringLiteral("Command3"), QStringLiteral("Load stamp from picture"), {136, 32, 153, 17}, this),
          &QPushButton::clicked, this, &StampOptionsWindow::loadFromPictureFile);
  keepStamping_ = new QCheckBox(QStringLiteral("Keep stamping on drag"), this);
  keepStamping_->setObjectName(QStringLiteral("Check1"));
  keepStamping_->setGeometry(136, 56, 153, 17);
  QPushButton* ok = addButton(QStringLiteral("Command2"), QStringLiteral("OK"), {136, 80, 153, 25}, this);
  QFont okFont(QStringLiteral("Arial"));
  okFont.setPointSize(12);
  ok->setFont(okFont);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  widenColumnToFitCaptions();
}

// The column was drawn up for a narrower font than many desktops use; a caption that needs more
// room widens the whole column, and the window with it, rather than losing its end.
void StampOptionsWindow::widenColumnToFitCaptions() {
  const QList<QWidget*> column{findChild<QPushButton*>(QStringLiteral("Command1")),
                               findChild<QPushButton*>(QStringLiteral("Command3")), keepStamping_,
                               findChild<QPushButton*>(QStringLiteral("Command2"))};
  int width = kColumnWidth;
  for (const QWidget* control : column) width = std::max(width, control->sizeHint().width());
  for (QWidget* control : column) control->resize(width, control->height());
  setFixedSize(kClientSize.width() + width - kColumnWidth, kClientSize.height());
}

const Picture& StampOptionsWindow::candidate() const { return preview_->picture(); }

StampLibraryWindow* StampOptionsWindow::library() const { return library_; }

void StampOptionsWindow::showOptions() {
  if (!loaded_) load();
  show();
  raise();
  activateWindow();
}

void StampOptionsWindow::takeLibraryStamp(const Picture& stamp) {
  if (!loaded_) load();
  preview_->setPicture(stamp);
}

void StampOptionsWindow::load() {
  preview_->setPicture(main_.surfaces.stampicon);
  keepStamping_->setChecked(main_.state.stampOnDrag);
  loaded_ = true;
}

void StampOptionsWindow::openLibrary() {
  setCursor(Qt::WaitCursor);
  // A closed library is on its way out; each opening makes a new one, scrolled to its start.
  if (!library_ || !library_->isVisible()) library_ = new StampLibraryWindow(*this, showHelp_, parentWidget());
  library_->show();
  library_->raise();
  library_->activateWindow();
}

void StampOptionsWindow::libraryLoaded() { unsetCursor(); }

// A cancel keeps the preview; a file that cannot be read keeps it too and says why.
void StampOptionsWindow::loadFromPictureFile() {
  dialog_.filter = QStringLiteral("Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp");
  if (!dialog_.showOpen()) return;
  const PictureLoad load = loadPictureFile(dialog_.fileName, kStampLimit);
  if (!load.ok()) {
    main_.services.messageBox.warn(couldNotOpenMessage(dialog_.fileName, load.error));
    return;
  }
  preview_->setPicture(load.picture);
}

void StampOptionsWindow::accept() {
  applyStampChoice(main_, preview_->picture(), keepStamping_->isChecked());
  QDialog::accept();
}

// OK, the close button and Escape all close the window; the next show loads it afresh.
void StampOptionsWindow::done(int result) {
  loaded_ = false;
  QDialog::done(result);
}

}  // namespace velmora
