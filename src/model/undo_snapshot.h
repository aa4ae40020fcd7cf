#pragma once

#include "model/main_surfaces.h"

namespace velmora {

// The picture that Undo brings back: the committed picture as it is now. Taken by a tool-bar
// click and by every command that replaces the whole picture.
inline void takeUndoSnapshot(MainSurfaces& surfaces) { surfaces.undo = surfaces.mirror.image(); }

}  // namespace velmora
