/*
 * Supplies the two steps in which this dialog differs from its base: the boxes are filled from
 * openAttributesFields, and their text goes unparsed to attributesOk, whose answer is passed back
 * to the caller.
 */
#include "mainwindow/attributes_dialog.h"

#include <QLineEdit>

#include "commands/canvas_attributes.h"

namespace velmora {

AttributesDialog::AttributesDialog(MainContext& context, QWidget* parent)
    : SizeDialog(context, QStringLiteral("Attributes"), QStringLiteral("Attributes"), QStringLiteral("Width:"),
                 QStringLiteral("Height:"), Qt::Tool, parent) {}

void AttributesDialog::fillFromCanvas() {
  const AttributesFields fields = openAttributesFields(context_);
  widthBox_->setText(fields.widthText);
  heightBox_->setText(fields.heightText);
}

bool AttributesDialog::applyTypedSize() { return attributesOk(context_, {widthBox_->text(), heightBox_->text()}); }

}  // namespace velmora
