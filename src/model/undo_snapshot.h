#pragma once

#include "model/main_surfaces.h"

namespace velmora {

// The picture that Undo brings back: the committed picture as it is now. Taken by a tool-bar
// click and by every command that replaces the whole picture.
void takeUndoSnapshot(MainSurfaces& surfaces);

// After the mirror's picture changed: an Undo or Redo picture that is the last enlargement, at
// another size than the mirror's, is kept as the picture the enlargement was made from; the
// enlargement is let go once neither the mirror nor Undo nor Redo holds it.
void keepEnlargementsSmall(MainSurfaces& surfaces);

// The picture Undo or Redo keeps, as it is brought back.
Picture keptPicture(const Picture& kept, const KeptScale& scale);

}  // namespace velmora
