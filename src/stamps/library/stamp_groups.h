#pragma once

#include <span>

#include "stamps/stamp_art.h"

namespace velmora {

// The library is drawn in themed groups, one file each, so a stamp is found by its theme.
std::span<const StampArt> natureStamps();
std::span<const StampArt> householdStamps();
std::span<const StampArt> travelStamps();
std::span<const StampArt> signStamps();

}  // namespace velmora
