/*
 * Refreshes the select tool's stored picture from `mem`; with another tool active, nothing
 * changes.
 */
#include "commands/selection_base.h"

namespace velmora {

void retakeSelectionBase(MainContext& context) {
  if (context.state.currentTool == ToolCode::Select) context.session.selectionBase = context.surfaces.mem.image();
}

}  // namespace velmora
