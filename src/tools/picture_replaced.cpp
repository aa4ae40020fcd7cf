#include "tools/picture_replaced.h"

#include "tools/text_placement.h"
#include "tools/tool_table.h"

namespace velmora {

void canvasPictureReplaced(MainContext& context) {
  currentTool(context.state).pictureReplaced(context);
  showPendingTextOutline(context);
}

}  // namespace velmora
