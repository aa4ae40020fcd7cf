#pragma once

#include "model/main_context.h"

namespace velmora {

// After every change of the canvas's size: the mirror follows it and the scroll bars are set up
// for the fixed viewport. A bar that is no longer needed is disabled and goes back to its start,
// and the canvas goes back to offset 0 along it.
void canvasSizeChanged(MainContext& context);

// Both bars back to their start and the canvas to the viewport's top-left corner.
void scrollToStart(MainContext& context);

// Sets the canvas's picture; the canvas takes the picture's size, and when that changes its
// size, the size-change handler runs as the platform would run it.
void setCanvasPicture(MainContext& context, const Picture& picture);
// Sets the picture on the mirror and the canvas alike, as an open or an undo does.
void setPictureOnBothSurfaces(MainContext& context, const Picture& picture);

// The scroll bars' change handlers: the value is how far the canvas is moved up or left.
void verticalScrollChanged(MainContext& context, int value);
void horizontalScrollChanged(MainContext& context, int value);
// Either bar receiving the keyboard focus says what it is on the help line.
void scrollBarFocused(MainContext& context);

}  // namespace velmora
