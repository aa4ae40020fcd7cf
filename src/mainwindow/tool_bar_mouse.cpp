#include "mainwindow/tool_bar_mouse.h"

namespace velmora {
namespace {

struct HelpRow {
  int from;  // both ends included
  int to;
  const char* text;
};

// Word for word as the program has always shown them, slips included. The rows meet at 3105
// and 3450, where the earlier row wins.
constexpr HelpRow kHelpRows[] = {
    {0, 345, "Free drawing tool"},
    {346, 690, "Line tool"},
    {691, 1035, "Circle tool"},
    {1036, 1380, "Spray tool. Right click for options."},
    {1381, 1725, "Retrieve color tool. Click any color on the drawing to get it."},
    {1726, 2070, "Box tool. Right click for options."},
    {2071, 2415, "Text tool. Right click for options."},
    {2416, 2760, "Multi line tool"},
    {2761, 3105, "Flood fiil tool. Right click for options."},
    {3105, 3450, "Select tool"},
    {3450, 3795, "Stamp Tool. Right Click for options"},
};

struct OptionsRow {
  int above;  // both ends excluded
  int below;
  const char* item;
};

constexpr OptionsRow kOptionsRows[] = {
    {1036, 1380, "mnuspraytool"},
    {1725, 2070, "mnuboxtool"},
    {2070, 2415, "mnutexttool"},
    {2761, 3105, "mnufilltool"},
    {3450, 3795, "mnustamptool"},
};

}  // namespace

QString toolBarHelpText(double y) {
  for (const HelpRow& row : kHelpRows)
    if (row.from <= y && y <= row.to) return QString::fromLatin1(row.text);
  return {};
}

const char* toolOptionsItemAt(double y) {
  for (const OptionsRow& row : kOptionsRows)
    if (row.above < y && y < row.below) return row.item;
  return nullptr;
}

}  // namespace velmora
