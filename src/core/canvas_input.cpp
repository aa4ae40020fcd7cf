/*
 * Turns tool-bar clicks and canvas mouse events into editor state, then hands the drawing to the
 * current tool's steps. A press fixes the colours, the draw mode and the starting position, moves
 * run drag steps while `buttonHeld` is 1, and the release ends the stroke. A tool-bar click first
 * leaves the old tool, then resets the shared state and sets up the new one.
 */
#include "core/canvas_input.h"

#include "commands/canvas_size.h"
#include "core/button_colours.h"
#include "core/plain_decimal.h"
#include "core/point_marker.h"
#include "core/tool_steps.h"

namespace velmora {
namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kShiftAlone = 1;

void setBothPenColours(MainSurfaces& surfaces, Colour colour) {
  surfaces.picture1.setPenColour(colour);
  surfaces.mem.setPenColour(colour);
}

// Each test overrides the one before; any other button (the middle one) keeps the slot of the
// press before. Shift together with Ctrl or Alt counts as no Shift.
int slotForPress(int button, int shift, int slot) {
  // The right button with `shift` 1 gives 2, then 4; with `shift` 3 it stays at 2.
  if (button == kLeftButton) slot = 1;
  if (button == kRightButton) slot = 2;
  if (button == kLeftButton && shift == kShiftAlone) slot = 3;
  if (button == kRightButton && shift == kShiftAlone) slot = 4;
  return slot;
}

// Leaving the select tool (or choosing it again) puts back the picture without its rectangle.
void leaveSelectTool(MainContext& context) {
  setCanvasPicture(context, context.session.selectionBase);
  context.session.selectionActive = false;
}

// Returns true when the stamp's icon became the canvas pointer.
bool setUpChosenTool(MainContext& context, int button) {
  MainSurfaces& surfaces = context.surfaces;
  context.state.currentTool = toolForButton(button);
  switch (context.state.currentTool) {
    case ToolCode::MultiLine:
      placeMarkerAtPoint(context.controls, context.state);
      context.controls.markerVisible = true;
      return false;
    case ToolCode::Select:
      context.session.selectionBase = surfaces.mem.image();
      surfaces.picture1.setLineStyle(LineStyle::Dotted);
      return false;
    case ToolCode::Stamp:
      // Without an icon the caller is told false and sets the cross pointer instead.
      if (!surfaces.stampicon.isIcon()) return false;
      context.services.pointers.setCanvasPointerIcon(surfaces.stampicon);
      return true;
    default:
      return false;
  }
}

}  // namespace

void toolBarClick(MainContext& context, int button) {
  Pointers& pointers = context.services.pointers;
  pointers.setApplicationPointer(PointerShape::Hourglass);
  pointers.setCanvasPointer(PointerShape::Hourglass);

  // Must run before `setUpChosenTool`, which overwrites `currentTool` and, when Select is chosen
  // again, `selectionBase`.
  if (context.state.currentTool == ToolCode::Select) leaveSelectTool(context);
  context.state.pointPicking = 0;
  // Solid is the starting point for each tool; Select changes it to dotted during its set-up
  // below.
  context.surfaces.picture1.setLineStyle(LineStyle::Solid);
  context.surfaces.undo = context.surfaces.mem.image();
  context.controls.markerVisible = false;
  const bool stampPointer = setUpChosenTool(context, button);
  // Buttons count from 1 and the array from 0, so button 3 presses entry 2 and releases the
  // others.
  for (int i = 0; i < kToolButtonCount; ++i) context.controls.toolButtonDown[i] = i == button - 1;

  pointers.setApplicationPointer(PointerShape::Default);
  // Setting the cross after a stamp was set up would replace its icon.
  if (!stampPointer) pointers.setCanvasPointer(PointerShape::Cross);
}

void canvasPress(MainContext& context, const CanvasMouse& mouse) {
  EditorState& state = context.state;
  MainSurfaces& surfaces = context.surfaces;
  const float x = float(mouse.x);
  const float y = float(mouse.y);

  context.controls.undoEnabled = true;
  surfaces.picture1.setDrawMode(DrawMode::Invert);
  // The left colour is the fallback for a press that leaves the slot at 0.
  setBothPenColours(surfaces, state.leftColor);
  // Picking a point does not end the press: the colours and the press step below still follow.
  if (state.pointPicking == 1) {
    state.pointX = x;
    state.pointY = y;
    placeMarkerAtPoint(context.controls, state);
  }
  state.colorSlot = slotForPress(mouse.button, mouse.shift, state.colorSlot);
  // A middle press after a right one keeps slot 2 and so draws in `rightColor`.
  if (state.colorSlot != 0) setBothPenColours(surfaces, buttonColour(state, state.colorSlot));
  state.buttonHeld = 1;
  context.session.lastX = x;
  context.session.lastY = y;
  // Runs last, so the tool finds the colours, the Invert mode and the last position already set.
  runPressStep(context);
}

void canvasMove(MainContext& context, const CanvasMouse& mouse) {
  const float x = float(mouse.x);
  const float y = float(mouse.y);
  context.controls.label1 = plainDecimal(x);
  context.controls.label2 = plainDecimal(y);
  // The position labels follow each move, but a drag step needs a press before it.
  if (context.state.buttonHeld == 1) runDragStep(context, x, y);
}

void canvasRelease(MainContext& context, const CanvasMouse& mouse) {
  // Ends the Invert mode set by the press before the release step runs, so that step starts in
  // Copy mode.
  context.surfaces.picture1.setDrawMode(DrawMode::Copy);
  context.state.buttonHeld = 0;
  runReleaseStep(context, float(mouse.x), float(mouse.y));
}

}  // namespace velmora
