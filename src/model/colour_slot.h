#pragma once

#include <cstdint>

namespace velmora {

// The five colours of the main window. The four button slots carry the colorSlot numbers of a
// press (1 to 4); None is colorSlot 0, before the first press, which draws in leftColor. Fill is
// the fill colour, which no press chooses.
enum class ColourSlot : std::uint8_t { None = 0, Left = 1, Right = 2, ShiftLeft = 3, ShiftRight = 4, Fill = 5 };

}  // namespace velmora
