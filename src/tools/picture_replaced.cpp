/*
 * Lets the current tool react first, then toggles waiting outlines onto the new picture.
 */
#include "tools/picture_replaced.h"

#include "tools/pending_outlines.h"
#include "tools/tool_table.h"

namespace velmora {

void canvasPictureReplaced(MainContext& context) {
  currentTool(context.state).pictureReplaced(context);
  showPendingOutlines(context);
}

}  // namespace velmora
