#pragma once

#include "model/main_context.h"

namespace velmora {

// A point on the canvas, in canvas pixels, as every tool step takes it.
struct CanvasPoint {
  float x = 0;
  float y = 0;
};

// Who sets the canvas pointer once a tool-bar click has chosen a tool.
enum class ChosenPointer { Crosshair, Tool };

// One drawing tool: its part of the tool-bar click and of the canvas events. The canvas input
// does what all tools share and then calls the current tool's hook; a tool overrides only the
// hooks it has a step for, the others do nothing. Tools keep no state of their own: everything
// lives in the records the context holds.
class Tool {
 public:
  virtual ~Tool() = default;

  // A tool-bar click made this the current tool, after the undo snapshot was taken.
  virtual ChosenPointer chosen(MainContext&) const { return ChosenPointer::Crosshair; }
  // A tool-bar click is leaving this tool, or choosing it again, before anything else changes.
  virtual void left(MainContext&) const {}
  // The press, once the pen colours are set and the last point is the press point.
  virtual void press(MainContext&, CanvasPoint) const {}
  // Every move over the canvas, with the buttons that the move reports (0 for none), before the
  // drag step; it goes by those buttons, not by whether a press was seen.
  virtual void moved(MainContext&, CanvasPoint, int /*buttons*/) const {}
  // A move while the button is held.
  virtual void drag(MainContext&, CanvasPoint) const {}
  // The release, with the canvas back in copy mode.
  virtual void release(MainContext&, CanvasPoint) const {}
  // The release of the press never came (a modal box the press opened took it). What only the
  // held button showed goes; what a release would have committed is not committed.
  virtual void pressLost(MainContext&) const {}
  // A command replaced the committed picture or changed its size (open, zoom, undo, redo, resize,
  // attributes) while this tool is current.
  virtual void pictureReplaced(MainContext&) const {}
};

// The one object of a tool class, for its file's entry in the tool table.
template <typename ToolClass>
const Tool& theTool() {
  static const ToolClass tool;
  return tool;
}

}  // namespace velmora
