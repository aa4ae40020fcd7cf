/*
 * Shows the stamp library as a row of picture holders on a wide strip that the scroll bar slides
 * sideways. The window filters the events of the strip and its holders: a move over the strip
 * shows the help text, and a left click on a holder hands its picture to the options window, then
 * closes this one.
 */
#include "stamps/stamp_library_window.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "stamps/picture_box.h"
#include "stamps/stamp_icons.h"
#include "stamps/stamp_options_window.h"

namespace velmora {
namespace {

constexpr QSize kClientSize(478, 63);
constexpr int kStampPitch = 40;
constexpr int kStampSide = 32;
constexpr int kStretchedPlace = 1;  // this holder is one pixel larger and stretches its stamp
// Here the strip's right edge stands at 2045 - 1622 = 423, and the last of 51 stamps, at 2000,
// shows at 378.
constexpr int kLastScrollValue = 1622;

}  // namespace

StampLibraryWindow::StampLibraryWindow(StampOptionsWindow& options, std::function<void(const QString&)> showHelp,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      options_(options),
      showHelp_(std::move(showHelp)) {
  setObjectName(QStringLiteral("loadstamp"));
  setWindowTitle(QStringLiteral("Load new stamp"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kClientSize);
  setModal(false);

  // The strip comes before the scroll bar, so the bar lies on top where they share pixel row 40.
  buildStrip();
  scrollBar_ = new QScrollBar(Qt::Horizontal, this);
  scrollBar_->setObjectName(QStringLiteral("HScroll1"));
  scrollBar_->setGeometry(0, 40, 473, 17);
  scrollBar_->setRange(0, kLastScrollValue);
  scrollBar_->setSingleStep(45);
  scrollBar_->setPageStep(400);
  // A dragged thumb moves the strip once, when it is let go.
  scrollBar_->setTracking(false);
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) { strip_->move(-value, 0); });

  // Ends the wait cursor the options window set before making this window.
  options_.libraryLoaded();
}

void StampLibraryWindow::buildStrip() {
  strip_ = new QWidget(this);
  strip_->setObjectName(QStringLiteral("Picture1"));
  strip_->setGeometry(0, 0, 2045, 41);
  // Without tracking, moves would arrive only while a button is down.
  strip_->setMouseTracking(true);
  strip_->installEventFilter(this);

  const auto& stamps = libraryStamps();
  for (int place = 0; place < int(stamps.size()); ++place) {
    const bool stretched = place == kStretchedPlace;
    auto* holder = new PictureBox(QStringLiteral("stamp"), stretched ? PictureBox::Fit::Stretch : PictureBox::Fit::OwnSize, strip_);
    holder->setProperty("index", place);
    const int side = stretched ? kStampSide + 1 : kStampSide;
    holder->setGeometry(kStampPitch * place, 0, side, side);
    holder->setPicture(stamps[place]);
    holder->installEventFilter(this);
  }
}

bool StampLibraryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == strip_ && event->type() == QEvent::MouseMove) {
    showHelp_(QStringLiteral("Click an Icon to use it"));
  } else if (event->type() == QEvent::MouseButtonRelease && watched != strip_) {
    // The filter sits only on the strip and its holders, so with the strip ruled out this is a
    // holder.
    const auto* holder = static_cast<const PictureBox*>(watched);
    const auto* release = static_cast<const QMouseEvent*>(event);
    // Qt sends the release to the pressed widget even after the pointer has left it; such a
    // release chooses nothing.
    if (release->button() == Qt::LeftButton && holder->rect().contains(release->position().toPoint())) {
      stampClicked(*holder);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void StampLibraryWindow::stampClicked(const PictureBox& holder) {
  options_.takeLibraryStamp(holder.picture());
  close();
}

}  // namespace velmora
