#pragma once

#include "model/editor_state.h"
#include "options/option_window.h"
#include "platform/raster/drawing_surface.h"
#include "platform/services/random_source.h"

class QSlider;

namespace velmora {

class SurfaceView;

// sprayop, "Spray Tool options": the spray's thickness (Slider1, 0 to 15) and density (Slider2,
// 0 to 20), with a sample burst. Unlike the other option windows, every move of a slider by the
// user applies at once and sprays a fresh sample; OK applies the sliders again and closes.
class SprayOptionsWindow final : public OptionWindow {
  Q_OBJECT

 public:
  SprayOptionsWindow(EditorState& state, RandomSource& random, QWidget* parent);

  const DrawingSurface& sample() const { return sample_; }

 private:
  void showSettings() override;
  void applySettings() override;
  void sliderMoved();
  void spraySample();

  EditorState& state_;
  RandomSource& random_;
  QSlider* thickness_;  // Slider1
  QSlider* density_;    // Slider2
  DrawingSurface sample_;
  SurfaceView* sampleView_;  // Picture1
};

}  // namespace velmora
