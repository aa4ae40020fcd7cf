#include "tools/tool_table.h"

#include <iterator>

namespace velmora {

// Each tool and its picture are defined in the tool's own file, or its family's, under src/tools.
const Tool& freehandTool();
void drawFreehandImage(Sketch&);
const Tool& lineTool();
void drawLineImage(Sketch&);
const Tool& circleTool();
void drawCircleImage(Sketch&);
const Tool& sprayTool();
void drawSprayImage(Sketch&);
const Tool& retrieveColourTool();
void drawRetrieveColourImage(Sketch&);
const Tool& boxTool();
void drawBoxImage(Sketch&);
const Tool& textTool();
void drawTextImage(Sketch&);
const Tool& multiLineTool();
void drawMultiLineImage(Sketch&);
const Tool& floodFillTool();
void drawFloodFillImage(Sketch&);
const Tool& selectTool();
void drawSelectImage(Sketch&);
const Tool& stampTool();
void drawStampImage(Sketch&);

namespace {

const Tool kNoSteps{};

// One row a button, top first. The help texts are word for word as the program has always shown
// them, slips included; their spans meet at 3105 and 3450, where the earlier row wins.
constexpr ToolButton kToolTable[] = {
    {ToolCode::Freehand, freehandTool, drawFreehandImage, "Free drawing tool", {0, 345}, nullptr, {}},
    {ToolCode::Line, lineTool, drawLineImage, "Line tool", {346, 690}, nullptr, {}},
    {ToolCode::Circle, circleTool, drawCircleImage, "Circle tool", {691, 1035}, nullptr, {}},
    {ToolCode::Spray, sprayTool, drawSprayImage, "Spray tool. Right click for options.", {1036, 1380},
     "mnuspraytool", {1036, 1380}},
    {ToolCode::RetrieveColour, retrieveColourTool, drawRetrieveColourImage,
     "Retrieve color tool. Click any color on the drawing to get it.", {1381, 1725}, nullptr, {}},
    {ToolCode::Box, boxTool, drawBoxImage, "Box tool. Right click for options.", {1726, 2070}, "mnuboxtool",
     {1725, 2070}},
    {ToolCode::Text, textTool, drawTextImage, "Text tool. Right click for options.", {2071, 2415}, "mnutexttool",
     {2070, 2415}},
    {ToolCode::MultiLine, multiLineTool, drawMultiLineImage, "Multi line tool", {2416, 2760}, nullptr, {}},
    {ToolCode::FloodFill, floodFillTool, drawFloodFillImage, "Flood fiil tool. Right click for options.",
     {2761, 3105}, "mnufilltool", {2761, 3105}},
    {ToolCode::Select, selectTool, drawSelectImage, "Select tool", {3105, 3450}, nullptr, {}},
    {ToolCode::Stamp, stampTool, drawStampImage, "Stamp Tool. Right Click for options", {3450, 3795},
     "mnustamptool", {3450, 3795}},
};

static_assert(std::size(kToolTable) <= kMostToolButtons);

}  // namespace

std::span<const ToolButton> toolButtons() { return kToolTable; }

const int kToolButtonCount = int(std::size(kToolTable));

const Tool& toolFor(ToolCode code) {
  for (const ToolButton& row : kToolTable) {
    if (row.code == code) return row.tool();
  }
  return kNoSteps;
}

}  // namespace velmora
