#pragma once

#include "model/main_context.h"
#include "tools/tool.h"

namespace velmora {

// A pasted picture waits in `paster` while pastePending is true; its outline, the picture's
// rectangle with (placeX, placeY) as the top-left corner, follows the pointer on the canvas in
// invert mode, and the next press paints the picture there.

// Draws the outline where it is now: a second drawing takes it away.
void drawPlacementOutline(MainContext& context);
// The outline moves to the pointer.
void movePlacementOutline(MainContext& context, CanvasPoint point);
// Ends a waiting placement without painting: its outline is taken away and the user's fill
// style comes back. Does nothing when no picture waits.
void withdrawPendingPicture(MainContext& context);
// Paints the picture at the outline's place on the canvas and the mirror and ends the placement.
void placePicture(MainContext& context);

}  // namespace velmora
