#pragma once

#include "model/main_context.h"

namespace velmora {

// A picture just read from a file (File > Open, or the command line at start-up) becomes the
// canvas and mirror picture, the undo snapshot and the zoom-1 picture.
void showOpenedPicture(MainContext& context, const Picture& picture);

}  // namespace velmora
