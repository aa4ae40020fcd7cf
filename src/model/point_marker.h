#pragma once

#include "model/editor_state.h"
#include "model/main_controls.h"

namespace velmora {

// Puts the cross Line2/Line3 on the multi-line point. The window draws it over the canvas, never
// into the picture; whether it shows is up to the caller.
inline void placeMarkerAtPoint(MainControls& controls, const EditorState& state) {
  controls.markerX = state.pointX;
  controls.markerY = state.pointY;
}

}  // namespace velmora
