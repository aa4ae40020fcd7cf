/*
 * Builds the shared controls and runs the opening and OK steps, while the derived class fills the
 * boxes and applies the size. showDialog() fills a hidden dialog before showing it. OK ends in
 * accept(), which closes only when applyTypedSize() returns true.
 */
#include "mainwindow/size_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {
namespace {

constexpr QSize kClientSize(232, 104);

QLineEdit* addBox(const QString& name, const QString& caption, int top, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(8, top, 56, 21);
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(64, top, 105, 21);
  return box;
}

}  // namespace

SizeDialog::SizeDialog(MainContext& context, const QString& name, const QString& caption, const QString& widthLabel,
                       const QString& heightLabel, Qt::WindowFlags kind, QWidget* parent)
    : QDialog(parent, kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context) {
  setObjectName(name);
  setWindowTitle(caption);
  setFixedSize(kClientSize);
  setModal(false);
  widthBox_ = addBox(QStringLiteral("Text1"), widthLabel, 8, this);
  heightBox_ = addBox(QStringLiteral("Text2"), heightLabel, 40, this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(184, 8, 41, 89);
  ok->setDefault(true);
  // accept() is virtual, so the click reaches the override below.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void SizeDialog::showDialog() {
  // Refilling a dialog that is already open would discard what the user has typed.
  if (!isVisible()) {
    fillFromCanvas();
    show();
    widthBox_->setFocus();
  }
  raise();
  activateWindow();
}

void SizeDialog::accept() {
  const bool done = applyTypedSize();
  // Runs after a refusal too, and before the dialog closes.
  if (onChange) onChange();
  if (done) QDialog::accept();
}

}  // namespace velmora
