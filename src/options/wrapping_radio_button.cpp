/*
 * Draws a radio button whose caption may run over several lines, and widens it to make the caption
 * fit. Measuring, text drawing and the focus frame share the area from captionRect, so the caption
 * is wrapped at the width it was measured for.
 */
#include "options/wrapping_radio_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace velmora {

WrappingRadioButton::WrappingRadioButton(const QString& name, const QString& caption, const QRect& place,
                                         QWidget* parent)
    : QRadioButton(caption, parent) {
  setObjectName(name);
  setGeometry(place);
  // Comes after setGeometry, as it measures the caption against the button's present width and
  // height.
  widenToFitCaption();
}

QRect WrappingRadioButton::captionRect() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
  QRect textRect = rect();
  // QRect's right() is the last pixel inside, hence the 1: an indicator 13 pixels wide at 0 with a
  // spacing of 6 puts the text at 19.
  textRect.setLeft(indicator.right() + 1 + spacing);
  return textRect;
}

void WrappingRadioButton::widenToFitCaption() {
  const auto wrappedHeight = [this] {
    const QRect available = captionRect();
    return fontMetrics().boundingRect(QRect(0, 0, available.width(), 1 << 20), Qt::TextWordWrap, text()).height();
  };
  // The whole caption on one line is as wide as the button ever needs to be.
  const int widest = captionRect().left() + fontMetrics().horizontalAdvance(text()) + 1;
  // The width grows in steps, say from 161 to 169 to 177, until the wrapped lines fit or the
  // caption has room on one line; the height stays.
  constexpr int kStep = 8;
  while (wrappedHeight() > height() && width() < widest) resize(width() + kStep, height());
}

void WrappingRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The copy keeps the button's checked and enabled state while its rectangle shrinks to the
  // indicator's.
  QStyleOptionButton indicator = option;
  indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

  const QRect textRect = captionRect();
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
