#include "tools/tool_table.h"

namespace velmora {

// Each tool is defined in its own file, or its family's, under src/tools.
const Tool& freehandTool();
const Tool& lineTool();
const Tool& circleTool();
const Tool& sprayTool();
const Tool& retrieveColourTool();
const Tool& floodFillTool();
const Tool& multiLineTool();
const Tool& boxTool();
const Tool& textTool();
const Tool& selectTool();
const Tool& stampTool();

namespace {

const Tool kNoSteps{};

struct ToolRow {
  ToolCode code;
  const Tool& (*tool)();
};

// One row a tool, in the order of the tool codes.
constexpr ToolRow kToolTable[] = {
    {ToolCode::Freehand, freehandTool},
    {ToolCode::Line, lineTool},
    {ToolCode::Circle, circleTool},
    {ToolCode::Spray, sprayTool},
    {ToolCode::RetrieveColour, retrieveColourTool},
    {ToolCode::FloodFill, floodFillTool},
    {ToolCode::MultiLine, multiLineTool},
    {ToolCode::Box, boxTool},
    {ToolCode::Text, textTool},
    {ToolCode::Select, selectTool},
    {ToolCode::Stamp, stampTool},
};

}  // namespace

const Tool& toolFor(ToolCode code) {
  for (const ToolRow& row : kToolTable) {
    if (row.code == code) return row.tool();
  }
  return kNoSteps;
}

}  // namespace velmora
