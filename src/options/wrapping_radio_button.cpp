#include "options/wrapping_radio_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace velmora {

WrappingRadioButton::WrappingRadioButton(const QString& name, const QString& caption, const QRect& place,
                                         QWidget* parent)
    : QRadioButton(caption, parent) {
  setObjectName(name);
  setGeometry(place);
}

void WrappingRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  QStyleOptionButton indicator = option;
  indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

  const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
  QRect textRect = rect();
  textRect.setLeft(indicator.rect.right() + 1 + spacing);
  painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(), isEnabled(),
                       text(), QPalette::WindowText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = textRect;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

// The whole button answers a click, as its caption may take more than one line.
bool WrappingRadioButton::hitButton(const QPoint& position) const { return rect().contains(position); }

}  // namespace velmora
