#include "tools/canvas_input.h"

#include "model/button_colours.h"
#include "model/plain_decimal.h"
#include "model/point_marker.h"
#include "model/undo_snapshot.h"
#include "tools/canvas_overlays.h"
#include "tools/tool_table.h"

namespace velmora {
namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kShiftAlone = 1;

void setPenColours(MainSurfaces& surfaces, Colour colour) {
  onCanvasThenMirror(surfaces, [&](DrawingSurface& surface) { surface.setPenColour(colour); });
}

// Each test overrides the one before; any other button (the middle one) keeps the slot of the
// press before. Shift together with Ctrl or Alt counts as no Shift.
ColourSlot slotForPress(int button, int shift, ColourSlot slot) {
  if (button == kLeftButton) slot = ColourSlot::Left;
  if (button == kRightButton) slot = ColourSlot::Right;
  if (button == kLeftButton && shift == kShiftAlone) slot = ColourSlot::ShiftLeft;
  if (button == kRightButton && shift == kShiftAlone) slot = ColourSlot::ShiftRight;
  return slot;
}

CanvasPoint pointOf(const CanvasMouse& mouse) { return {float(mouse.x), float(mouse.y)}; }

// Between a press on the canvas and its release.
bool pressUnreleased(const MainContext& context) {
  return context.state.buttonHeld == 1 || context.session.pressPlacedText;
}

// The canvas holds the pointer from a press to its release, so a move with no button down, or a
// tool-bar click, while a press is unreleased means a modal box the press opened (the text
// tool's) took the release. The press ends as a release ends it, but the tool commits nothing:
// no line, shape or selection the user never let go of.
void endLostPress(MainContext& context) {
  CanvasSession& session = context.session;
  if (context.state.buttonHeld == 1) currentTool(context.state).pressLost(context);
  context.state.buttonHeld = 0;
  session.pressPlacedText = false;
  context.surfaces.canvas.setDrawMode(session.textPending ? DrawMode::Invert : DrawMode::Copy);
}

}  // namespace

void toolBarClick(MainContext& context, int button) {
  Pointers& pointers = context.services.pointers;
  pointers.setApplicationPointer(PointerShape::Hourglass);
  pointers.setCanvasPointer(PointerShape::Hourglass);

  if (pressUnreleased(context)) endLostPress(context);
  currentTool(context.state).left(context);
  context.state.pointPicking = 0;
  context.surfaces.canvas.setLineStyle(LineStyle::Solid);
  takeUndoSnapshot(context.surfaces);
  context.controls.markerVisible = false;
  context.state.currentTool = toolButtons()[std::size_t(button - 1)].code;
  const ChosenPointer pointer = currentTool(context.state).chosen(context);
  context.controls.toolButtonDown.reset();
  context.controls.toolButtonDown.set(std::size_t(button - 1));

  pointers.setApplicationPointer(PointerShape::Default);
  if (pointer == ChosenPointer::Crosshair) pointers.setCanvasPointer(PointerShape::Cross);
}

void canvasPress(MainContext& context, const CanvasMouse& mouse) {
  EditorState& state = context.state;
  MainSurfaces& surfaces = context.surfaces;
  const CanvasPoint point = pointOf(mouse);

  context.controls.undoEnabled = true;
  surfaces.canvas.setDrawMode(DrawMode::Invert);
  if (context.session.textPending) {
    placePendingText(context, point);
    context.session.pressPlacedText = true;
    return;
  }
  if (context.session.pastePending) placePicture(context);
  setPenColours(surfaces, state.leftColor);
  if (state.pointPicking == 1) {
    state.pointX = point.x;
    state.pointY = point.y;
    placeMarkerAtPoint(context.controls, state);
  }
  state.colorSlot = slotForPress(mouse.button, mouse.shift, state.colorSlot);
  if (state.colorSlot != ColourSlot::None) setPenColours(surfaces, buttonColour(state, state.colorSlot));
  state.buttonHeld = 1;
  context.session.lastX = point.x;
  context.session.lastY = point.y;
  currentTool(state).press(context, point);
}

void canvasMove(MainContext& context, const CanvasMouse& mouse) {
  const CanvasPoint point = pointOf(mouse);
  const bool buttonDown = mouse.button != 0 || mouse.otherButtonDown;
  if (!buttonDown && pressUnreleased(context)) endLostPress(context);
  context.controls.pointerXText = plainDecimal(point.x);
  context.controls.pointerYText = plainDecimal(point.y);
  movePlacementOutline(context, point);
  currentTool(context.state).moved(context, point, mouse.button);
  if (context.state.buttonHeld == 1) currentTool(context.state).drag(context, point);
}

void canvasRelease(MainContext& context, const CanvasMouse& mouse) {
  CanvasSession& session = context.session;
  // A press that only placed text set no anchor for the tool, and a press already ended as lost
  // is over: the release step would draw a line or shape between points of an earlier press.
  const bool pressOfTheTool = context.state.buttonHeld == 1 && !session.pressPlacedText;
  // The outline goes on following the pointer, and it is drawn inverted.
  context.surfaces.canvas.setDrawMode(session.textPending ? DrawMode::Invert : DrawMode::Copy);
  context.state.buttonHeld = 0;
  session.pressPlacedText = false;
  if (pressOfTheTool) currentTool(context.state).release(context, pointOf(mouse));
}

}  // namespace velmora
