/*
 * Keeps the size boxes and the check box in step with fields_, the record that the resize
 * functions work on. When a size box gains the focus and on OK, the controls are read into the
 * record, a resize function works on it, and the record is written back. Opening goes one way
 * only, from the canvas through the record to the controls. Help texts take a separate path,
 * through the shared controls and onChange.
 */
#include "mainwindow/resize_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace velmora {

ResizeDialog::ResizeDialog(MainContext& context, QWidget* parent)
    : SizeDialog(context, QStringLiteral("resize"), QStringLiteral("Resize"), QStringLiteral("Width"),
                 QStringLiteral("Height"), Qt::Dialog, parent) {
  // Too narrow for a caption of its own; the label beside it says what it is.
  keepProportions_ = new QCheckBox(this);
  keepProportions_->setObjectName(QStringLiteral("Check1"));
  keepProportions_->setGeometry(8, 74, 17, 17);
  keepProportions_->setMouseTracking(true);
  keepProportions_->installEventFilter(this);
  keepProportionsLabel_ = new QLabel(QStringLiteral("Maintain Aspect Ratio"), this);
  keepProportionsLabel_->setObjectName(QStringLiteral("Label3"));
  keepProportionsLabel_->setGeometry(28, 72, 150, 21);
  keepProportionsLabel_->installEventFilter(this);
  widthBox_->installEventFilter(this);
  heightBox_->installEventFilter(this);
  setMouseTracking(true);
}

void ResizeDialog::fillFromCanvas() {
  fields_ = openResizeFields(context_);
  showBoxes();
}

bool ResizeDialog::applyTypedSize() {
  readBoxes();
  const bool done = resizeOk(context_, fields_);
  // Runs after a refusal too, so the dialog that stays open shows whatever resizeOk() left in the
  // record.
  showBoxes();
  return done;
}

bool ResizeDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == widthBox_ || watched == heightBox_)) {
    // The typed text must reach the record first, or showBoxes() would put the older text back
    // over it.
    readBoxes();
    if (watched == widthBox_) {
      resizeWidthFocused(fields_);
    } else {
      resizeHeightFocused(fields_);
    }
    showBoxes();
  } else if (event->type() == QEvent::MouseMove && watched == keepProportions_) {
    showHelp(QStringLiteral("The picture will look the same just smaller or bigger if this is checked"));
  } else if (event->type() == QEvent::MouseButtonPress && watched == keepProportionsLabel_) {
    showHelp(QString());
  }
  return SizeDialog::eventFilter(watched, event);
}

// Moves that the controls leave come here too; only the free area empties the help line.
void ResizeDialog::mouseMoveEvent(QMouseEvent* event) {
  if (!childAt(event->position().toPoint())) showHelp(QString());
  event->accept();
}

void ResizeDialog::readBoxes() {
  fields_.widthText = widthBox_->text();
  fields_.heightText = heightBox_->text();
  fields_.keepProportions = keepProportions_->isChecked();
}

void ResizeDialog::showBoxes() {
  // setText() moves the cursor to the end and drops the selection and undo history, so a box that
  // already matches is left alone.
  if (widthBox_->text() != fields_.widthText) widthBox_->setText(fields_.widthText);
  if (heightBox_->text() != fields_.heightText) heightBox_->setText(fields_.heightText);
  keepProportions_->setChecked(fields_.keepProportions);
}

void ResizeDialog::showHelp(const QString& text) {
  context_.controls.help = text;
  if (onChange) onChange();
}

}  // namespace velmora
