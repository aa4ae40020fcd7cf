#pragma once

#include <QString>

#include "model/main_context.h"
#include "tools/tool.h"

namespace velmora {

// What the canvas shows over the committed picture without it being part of it, on the canvas
// alone: the select rectangle, and the outline of a text or pasted picture waiting to be placed.
// The outline is the rectangle the text or picture would cover with (placeX, placeY) as its
// top-left corner, drawn inverted, so drawing it again takes it away; it follows the pointer
// until the next press places what waits on the canvas and the mirror. While something waits,
// the canvas's fill style is transparent (the outline is a box and must not fill) and the
// user's own style waits in savedFillStyle. One thing waits at a time: two would share one
// place, and the outline of the first would stay on the canvas for good.

// Starts placing a text, as the text tool's input box does, with the outline off the canvas
// until the first move brings it to the pointer. An empty text starts nothing; whatever waits
// already gives way.
void beginTextPlacement(MainContext& context, const QString& text);
// Starts placing a text whose outline shows at once with its top-left corner at the point.
void beginTextPlacementAt(MainContext& context, CanvasPoint point, const QString& text);
// Paste's start: the picture waits in `paster`, its outline off the canvas until the first move.
// A waiting text gives way; a picture already waiting is replaced, and the fill style the user
// had before it stays the one that comes back.
void beginPicturePlacement(MainContext& context, const Picture& picture);

// Ends what waits without placing it: its outline is taken away and the user's fill style comes
// back. Does nothing when nothing waits.
void withdrawPlacement(MainContext& context);

// The outline of what waits follows the pointer. Does nothing when nothing waits.
void movePlacementOutline(MainContext& context, CanvasPoint point);

// Prints the waiting text with its top-left corner at the press point and ends the placement.
void placePendingText(MainContext& context, CanvasPoint point);
// Paints the waiting picture at its outline's place and ends the placement.
void placePicture(MainContext& context);

// The select rectangle between (anchorX, anchorY) and (lastX, lastY), in the canvas's pen, line
// style and draw mode, never filled: a rectangle outline with square corners.
void drawSelectOutline(MainContext& context);

// What a command does to the canvas while its overlays are lifted.
enum class CanvasChange {
  Picture,    // the committed picture changed or was replaced: the current tool hears of it
  Selection,  // the selected part changed: as Picture, and the select rectangle is drawn again
  View,       // the canvas was painted again or its font changed; the picture is as it was
};

// A command's change to the canvas, from before to after: made, it takes the outline of what
// waits off the canvas, so that the outline neither turns with the picture nor stays behind on
// it; ended, the current tool hears of a changed picture, the outline shows again where it was,
// so that the next move or press takes away an outline that is there, and after a change of the
// selected part the select rectangle is drawn again.
class OverlaysLifted {
 public:
  OverlaysLifted(MainContext& context, CanvasChange change);
  ~OverlaysLifted();
  OverlaysLifted(const OverlaysLifted&) = delete;
  OverlaysLifted& operator=(const OverlaysLifted&) = delete;

 private:
  MainContext& context_;
  CanvasChange change_;
};

}  // namespace velmora
