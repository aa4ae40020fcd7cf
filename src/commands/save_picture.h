#pragma once

#include <QString>

#include "model/main_context.h"

namespace velmora {

// Saves the committed picture (the mirror) under the name: a PNG file for a name ending in
// ".png", an icon file for a name ending in ".ico" (at most 256 x 256 pixels), a 24-bit BMP
// otherwise. Once saved, the picture has no unsaved changes and takes the file's name.
// A failure is shown to the user with the file's name and the reason; the old file stays.
bool saveCommittedPicture(MainContext& context, const QString& path);

// File > Save: asks for a name in the Save dialog, which keeps it for the next Open or Save, and
// saves the committed picture there (with the PNG entry chosen, as PNG, ".png" added to a name
// without it). Returns whether it was saved: false after a cancel, which
// writes nothing, or after a failure, which has been shown.
bool savePictureAs(MainContext& context);

}  // namespace velmora
