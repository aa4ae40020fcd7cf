#pragma once

#include <cstdint>

namespace velmora {

// The icon editor's own record, fresh at each opening of the window.
struct IconEditorSession {
  std::uint8_t iconTool = 1;  // 1 pencil, 2 colour picker, 3 flood fill, 4 rectangle
  std::int16_t rectAnchorX = 0;  // the cell where the rectangle drag started
  std::int16_t rectAnchorY = 0;
  std::int16_t rectBandX = 0;  // the grid corner where the rubber band ends now
  std::int16_t rectBandY = 0;
  bool buttonHeld = false;
  // The grid differs from what was last opened or saved, so closing asks first.
  bool unsavedChanges = false;
};

}  // namespace velmora
