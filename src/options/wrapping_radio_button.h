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
};

}  // namespace velmora
