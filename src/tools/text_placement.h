#pragma once

#include <QString>

#include "model/main_context.h"
#include "tools/tool.h"

namespace velmora {

// Starts a placement of the given text, as the text tool's input box does, with the outline off
// the canvas until the first move brings it to the pointer. An empty text starts nothing.
void beginTextPlacement(MainContext& context, const QString& text);

}  // namespace velmora
