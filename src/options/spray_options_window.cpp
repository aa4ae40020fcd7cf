#include "options/spray_options_window.h"

#include <algorithm>

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "widgets/surface_view.h"
#include "tools/spray_burst.h"

namespace velmora {
namespace {

constexpr int kMaxThickness = 15;
constexpr int kMaxDensity = 20;
constexpr QRect kSamplePlace = twipsRect(840, 720, 2055, 1695);
// The controls with a margin of 8 pixels to the right of the slider and below the sample.
constexpr QSize kClientSize(209, 169);

QFont arial12() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(12);
  return font;
}

void addLabel(const QString& name, const QString& text, QPoint place, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(arial12());
  label->move(place);
  label->adjustSize();
}

QSlider* addSlider(const QString& name, Qt::Orientation orientation, int maximum, const QRect& place, QWidget* parent) {
  auto* slider = new QSlider(orientation, parent);
  slider->setObjectName(name);
  slider->setGeometry(place);
  slider->setRange(0, maximum);
  slider->setSingleStep(1);
  slider->setPageStep(5);
  slider->setTickPosition(orientation == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
  slider->setTickInterval(5);
  return slider;
}

// A slider shows a stored value beyond its range at the nearest end; while it still stands there,
// the stored value holds, so OK or a move of the other slider keeps what the settings file said.
std::int16_t sliderSetting(const QSlider* slider, std::int16_t stored) {
  const int shown = std::clamp<int>(stored, slider->minimum(), slider->maximum());
  return slider->value() == shown ? stored : std::int16_t(slider->value());
}

}  // namespace

SprayOptionsWindow::SprayOptionsWindow(EditorState& state, RandomSource& random, QWidget* parent)
    : OptionWindow(QStringLiteral("sprayop"), QStringLiteral("Spray Tool options"), kClientSize, Qt::Tool, parent),
      state_(state),
      random_(random),
      thickness_(addSlider(QStringLiteral("Slider1"), Qt::Horizontal, kMaxThickness, twipsRect(720, 240, 2295, 495), this)),
      density_(addSlider(QStringLiteral("Slider2"), Qt::Vertical, kMaxDensity, twipsRect(360, 600, 510, 1815), this)),
      sample_(kSamplePlace.width(), kSamplePlace.height()),
      sampleView_(new SurfaceView(sample_, this)) {
  addOkButton(twipsRect(0, 0, 615, 495));
  addLabel(QStringLiteral("Label1"), QStringLiteral("Thickness"), twipsPoint(1320, 0), this);
  // "Density" spelt downwards beside the vertical slider, a letter a label.
  const QString density = QStringLiteral("Density");
  for (int i = 0; i < density.size(); ++i)
    addLabel(QStringLiteral("Label%1").arg(i + 2), density.mid(i, 1), twipsPoint(0, 600 + 240 * i), this);
  sampleView_->setObjectName(QStringLiteral("Picture1"));
  sampleView_->setGeometry(kSamplePlace);
  // valueChanged rather than sliderMoved: keys and clicks on the groove move a slider too.
  connect(thickness_, &QSlider::valueChanged, this, &SprayOptionsWindow::sliderMoved);
  connect(density_, &QSlider::valueChanged, this, &SprayOptionsWindow::sliderMoved);
}

// A hand-edited settings file may hold a value outside a slider's range; the slider then shows
// the nearest end of it. Setting the sliders here is not a move by the user.
void SprayOptionsWindow::showSettings() {
  {
    const QSignalBlocker thicknessBlocker(thickness_);
    const QSignalBlocker densityBlocker(density_);
    thickness_->setValue(state_.sprayThickness);
    density_->setValue(state_.sprayDensity);
  }
  sample_.clear();  // a window opened anew starts with a white sample
  spraySample();
}

void SprayOptionsWindow::applySettings() {
  state_.sprayThickness = sliderSetting(thickness_, state_.sprayThickness);
  state_.sprayDensity = sliderSetting(density_, state_.sprayDensity);
}

void SprayOptionsWindow::sliderMoved() {
  sample_.clear();
  applySettings();
  spraySample();
}

// The burst of the spray tool around the sample's middle, in the sample's own width-1 pen.
void SprayOptionsWindow::spraySample() {
  const double x = sample_.width() / 2.0;
  const double y = sample_.height() / 2.0;
  sample_.setPoint(x, y);
  sprayBurst(random_, state_.sprayThickness, state_.sprayDensity, x, y,
             [this](double dotX, double dotY) { sample_.setPoint(dotX, dotY); });
  sampleView_->showDamage(sample_);
}

}  // namespace velmora
