/*
 * Toggles the waiting outlines back on; one still on the canvas would vanish instead.
 */
#include "tools/pending_outlines.h"

#include "tools/picture_placement.h"
#include "tools/text_placement.h"

namespace velmora {

void showPendingOutlines(MainContext& context) {
  showPendingTextOutline(context);
  if (context.session.pastePending) drawPlacementOutline(context);
}

}  // namespace velmora
