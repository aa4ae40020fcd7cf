#pragma once

#include "model/main_context.h"

namespace velmora {

// OK of the stamp options: the chosen picture becomes the current stamp and the option to keep
// stamping on drag is set. With the stamp tool active the canvas pointer follows the new stamp:
// an icon shows itself, anything else gives the cross.
void applyStampChoice(MainContext& context, const Picture& stamp, bool stampOnDrag);

}  // namespace velmora
