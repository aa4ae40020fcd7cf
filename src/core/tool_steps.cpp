/*
 * Routes press, drag and release to the current tool's function. The tool is read afresh for each
 * event, so a change of currentTool between press and release would send the release to the new
 * tool. A new tool needs a case in each step it takes part in; the default branches drop the rest
 * silently.
 */
#include "core/tool_steps.h"

#include "tools/fill_tools.h"
#include "tools/line_tools.h"
#include "tools/shape_tools.h"

namespace velmora {

// Only the tools that stretch a shape from a starting point act on the press.
void runPressStep(MainContext& context) {
  switch (context.state.currentTool) {
    case ToolCode::Line:
      linePress(context);
      break;
    case ToolCode::Circle:
      circlePress(context);
      break;
    case ToolCode::Box:
      boxPress(context);
      break;
    default:
      break;
  }
}

void runDragStep(MainContext& context, float x, float y) {
  switch (context.state.currentTool) {
    case ToolCode::Freehand:
      freehandDrag(context, x, y);
      break;
    case ToolCode::Line:
      lineDrag(context, x, y);
      break;
    case ToolCode::Circle:
      circleDrag(context, x, y);
      break;
    case ToolCode::MultiLine:
      multiLineDrag(context, x, y);
      break;
    case ToolCode::Box:
      boxDrag(context, x, y);
      break;
    default:
      break;
  }
}

// Line, circle and box finish from what the context already holds, so they take no release point.
void runReleaseStep(MainContext& context, float x, float y) {
  switch (context.state.currentTool) {
    case ToolCode::Line:
      lineRelease(context);
      break;
    case ToolCode::Circle:
      circleRelease(context);
      break;
    case ToolCode::Box:
      boxRelease(context);
      break;
    case ToolCode::RetrieveColour:
      retrieveColourRelease(context, x, y);
      break;
    case ToolCode::FloodFill:
      floodFillRelease(context, x, y);
      break;
    default:
      break;
  }
}

}  // namespace velmora
