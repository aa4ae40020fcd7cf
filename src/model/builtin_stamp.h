#pragma once

#include "platform/raster/picture.h"

namespace velmora {

// The stamp that ships with the program: a 32 x 32, 16-colour icon of our own.
Picture builtinStamp();

}  // namespace velmora
