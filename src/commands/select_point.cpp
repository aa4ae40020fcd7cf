#include "commands/select_point.h"

#include "model/point_marker.h"

namespace velmora {
namespace {

// Select Point leaves the select and stamp buttons as they are.
constexpr int kButtonsClearedBySelectPoint = 9;

}  // namespace

void selectPoint(MainContext& context) {
  MainControls& controls = context.controls;
  placeMarkerAtPoint(controls, context.state);
  for (int i = 0; i < kButtonsClearedBySelectPoint; ++i) controls.toolButtonDown[i] = false;
  controls.markerVisible = true;
  context.state.pointPicking = 1;
  context.state.currentTool = ToolCode::PickPoint;
}

}  // namespace velmora
