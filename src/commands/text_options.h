#pragma once

#include "model/main_context.h"

namespace velmora {

// Options > Text Tool options: the font dialog, opened on the canvas's font; the font chosen
// becomes the font of the canvas and the mirror, for text placed from now on. A cancel changes
// nothing.
void chooseTextFont(MainContext& context);

// An item of Options > Fill Style: the fill style of the canvas and the mirror (0 solid,
// 1 transparent, 2 to 7 hatches), and that item alone checked.
void chooseFillStyle(MainContext& context, FillStyle style);

}  // namespace velmora
