#pragma once

#include <QString>

namespace velmora {

// What the mouse does over Toolbar1 besides choosing a tool. Positions are the distance from
// the bar's top in 1/1440 inch, fractions included; only the height counts.

// The help line's text for a move, empty between the rows of the table.
QString toolBarHelpText(double y);

// The menu item whose options window a right press opens, so that the press does exactly what
// the item does; null for the buttons without options and on the edges between buttons.
const char* toolOptionsItemAt(double y);

}  // namespace velmora
