#pragma once

#include "model/main_context.h"

namespace velmora {

// Tools > "Select Point": until the next tool-bar click, presses move the multi-line point.
void selectPoint(MainContext& context);

}  // namespace velmora
