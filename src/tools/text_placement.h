#pragma once

#include <QString>

#include "model/main_context.h"
#include "tools/tool.h"

namespace velmora {

// A text waiting to be placed: its outline, drawn inverted on the canvas alone, follows the
// pointer until the next press on the canvas prints the text there, on the canvas and the
// mirror. While it waits, the canvas's fill style is transparent (the outline is a box and must
// not fill) and the user's own style waits in savedFillStyle.

// Starts a placement of the given text, as the text tool's input box does, with the outline off
// the canvas until the first move brings it to the pointer. An empty text starts nothing. A
// placement already waiting, of text or of a pasted picture, gives way to the new one.
void beginTextPlacement(MainContext& context, const QString& text);

// Ends a waiting placement without printing: its outline is taken away and the user's fill
// style comes back. Does nothing when no text waits.
void withdrawPendingText(MainContext& context);
// Starts a placement whose outline shows at once with its top-left corner at the point.
void beginTextPlacementAt(MainContext& context, CanvasPoint point, const QString& text);

// The outline follows the pointer.
void moveTextOutline(MainContext& context, CanvasPoint point);

// Prints the waiting text with its top-left corner at the press point and ends the placement.
void placePendingText(MainContext& context, CanvasPoint point);

// Draws the outline of a waiting text where it is now: a second drawing takes it away.
void showPendingTextOutline(MainContext& context);

}  // namespace velmora
