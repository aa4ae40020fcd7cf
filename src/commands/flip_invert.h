#pragma once

#include "model/main_context.h"

namespace velmora {

// Image > Flip Horizontal, Flip Vertical and Invert Image. While a select rectangle is active
// they change only that rectangle, starting from the picture without the dotted rectangle, and
// show the rectangle again on the canvas; otherwise they change the whole picture in place. The
// canvas and the mirror change alike.
void flipHorizontal(MainContext& context);
void flipVertical(MainContext& context);
void invertImage(MainContext& context);

}  // namespace velmora
