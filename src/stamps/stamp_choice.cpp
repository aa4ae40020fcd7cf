/*
 * Stores the chosen stamp and its drag option, then updates the canvas pointer if the stamp tool
 * is active.
 */
#include "stamps/stamp_choice.h"

namespace velmora {

void applyStampChoice(MainContext& context, const Picture& stamp, bool stampOnDrag) {
  context.surfaces.stampicon = stamp;
  context.state.stampOnDrag = stampOnDrag;
  context.state.stampFileKept = false;
  // Another tool keeps its own pointer.
  if (context.state.currentTool != ToolCode::Stamp) return;
  if (stamp.isIcon()) {
    context.services.pointers.setCanvasPointerIcon(stamp);
  } else {
    context.services.pointers.setCanvasPointer(PointerShape::Cross);
  }
}

}  // namespace velmora
