#pragma once

#include <QRadioButton>

namespace velmora {

// An option button whose caption wraps onto further lines within the button's width, as the
// fill options' long captions need; Qt's own radio button draws one line only.
class WrappingRadioButton final : public QRadioButton {
  Q_OBJECT

 public:
  WrappingRadioButton(const QString& name, const QString& caption, const QRect& place, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  // Where the caption is drawn: right of the indicator, the button's full height.
  QRect captionRect() const;
  // Widens the button until its wrapped caption fits its height, so that no line is cut off
  // in a font larger than the layout was drawn up for.
  void widenToFitCaption();
};

}  // namespace velmora
