#include "core/tool_steps.h"

#include "tools/fill_tools.h"
#include "tools/line_tools.h"
#include "tools/shape_tools.h"

namespace velmora {
namespace {

// The press point stays fixed as one corner for the whole drag; the frame has already made it
// the last point.
void setAnchor(CanvasSession& session) {
  session.anchorX = session.lastX;
  session.anchorY = session.lastY;
}

}  // namespace

void runPressStep(MainContext& context) {
  switch (context.state.currentTool) {
    case ToolCode::Line:
    case ToolCode::Circle:
    case ToolCode::Box:
      setAnchor(context.session);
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
