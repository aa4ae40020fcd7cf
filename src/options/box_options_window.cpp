#include "options/box_options_window.h"

#include <QLabel>
#include <QSlider>

namespace velmora {
namespace {

constexpr int kMaxCurve = 200;
// The controls with a margin of 8 pixels to the right of the sliders and below the OK button.
constexpr QSize kClientSize(193, 177);

void addLabel(const QString& name, const QString& text, const QFont& font, QPoint place, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->move(place);
  label->adjustSize();
}

QSlider* addSlider(const QString& name, const QRect& place, QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setGeometry(place);
  slider->setRange(0, kMaxCurve);
  slider->setSingleStep(1);
  slider->setPageStep(10);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(10);
  return slider;
}

QFont fontOf(const QString& family, double points) {
  QFont font(family);
  font.setPointSizeF(points);
  return font;
}

}  // namespace

BoxOptionsWindow::BoxOptionsWindow(EditorState& state, QWidget* parent)
    : OptionWindow(QStringLiteral("Form2"), QStringLiteral("Rectangle Options"), kClientSize, Qt::Tool, parent),
      state_(state) {
  const QFont heading = fontOf(QStringLiteral("Arial"), 14.25);
  const QFont caption = fontOf(QStringLiteral("MS Sans Serif"), 9.75);
  addLabel(QStringLiteral("Label1"), QStringLiteral("Curviture"), heading, twipsPoint(240, 120), this);
  addLabel(QStringLiteral("Label2"), QStringLiteral("Horizontal"), caption, twipsPoint(240, 600), this);
  slider1_ = addSlider(QStringLiteral("Slider1"), twipsRect(120, 840, 2655, 375), this);
  addLabel(QStringLiteral("Label3"), QStringLiteral("Vertical"), caption, twipsPoint(240, 1440), this);
  slider2_ = addSlider(QStringLiteral("Slider2"), twipsRect(120, 1680, 2655, 375), this);
  addOkButton(twipsRect(600, 2280, 1815, 255));
}

// A hand-edited settings file may hold a rounding outside the sliders' range; each slider then
// shows the nearest end of its range.
void BoxOptionsWindow::showSettings() {
  slider1_->setValue(state_.curveX);
  slider2_->setValue(state_.curveY);
}

void BoxOptionsWindow::applySettings() {
  state_.curveX = std::int16_t(slider1_->value());
  state_.curveY = std::int16_t(slider2_->value());
}

}  // namespace velmora
