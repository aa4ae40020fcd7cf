#pragma once

#include <QString>

#include "model/main_context.h"

namespace velmora {

// File > Open: over changes not yet saved, first asks whether to save them (a cancel there, or
// a save that does not happen, opens nothing); then asks for a picture file with the Open dialog
// and opens it as openPictureFile does. The dialog's file name is emptied, so the next Open or
// Save dialog starts without one. A cancel does nothing.
void openPicture(MainContext& context);

// Opens the named picture file: loads it into the canvas and its mirror, shown from its
// top-left corner with the scroll bars at their start, and makes it the undo snapshot and the
// zoom-1 picture. A file that cannot be loaded is named in a message together with the reason,
// and the canvas, mirror, snapshot and base sizes stay. File > Open and a file dropped on the
// main window both end here, so they cannot drift apart.
void openPictureFile(MainContext& context, const QString& path);

}  // namespace velmora
