/*
 * Both lookups return the first table row whose span holds the height; the help span includes its
 * two ends, the options span excludes them.
 */
#include "mainwindow/tool_bar_mouse.h"

#include "tools/tool_table.h"

namespace velmora {

QString toolBarHelpText(double y) {
  for (const ToolButton& row : toolButtons())
    if (row.helpSpan.from <= y && y <= row.helpSpan.to) return QString::fromLatin1(row.help);
  return {};
}

const char* toolOptionsItemAt(double y) {
  for (const ToolButton& row : toolButtons())
    if (row.optionsItem && row.optionsSpan.from < y && y < row.optionsSpan.to) return row.optionsItem;
  return nullptr;
}

}  // namespace velmora
