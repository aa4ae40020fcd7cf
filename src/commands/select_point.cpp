#include "commands/select_point.h"

#include "model/point_marker.h"
#include "tools/tool_table.h"

namespace velmora {
namespace {

// Select Point leaves the select and stamp buttons as they are.
constexpr int kButtonsClearedBySelectPoint = 9;

}  // namespace

void selectPoint(MainContext& context) {
  // Leaving the select tool this way gives up its rectangle as a tool-bar click does; a
  // selection left active would make the next flip or invert put back a stale picture.
  currentTool(context.state).left(context);
  MainControls& controls = context.controls;
  placeMarkerAtPoint(controls, context.state);
  for (int i = 0; i < kButtonsClearedBySelectPoint; ++i) controls.toolButtonDown[i] = false;
  controls.markerVisible = true;
  context.state.pointPicking = 1;
  context.state.currentTool = ToolCode::PickPoint;
}

}  // namespace velmora
