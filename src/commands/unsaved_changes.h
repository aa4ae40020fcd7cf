#pragma once

#include <QString>

#include "model/main_context.h"

namespace velmora {

// Every change that stays reaches the mirror, so a change of the mirror since the picture was last
// opened or saved is work the user would lose. Called once each event is over.
void noteMirrorChanges(MainContext& context);

// The picture now is what the file holds (it was just opened from it or saved to it); an empty
// name is the blank picture of a new start.
void pictureMatchesFile(MainContext& context, const QString& path);

// "SAVE CHANGES?" with Yes, No and Cancel, as leaving the program asks it: Yes saves through the
// Save dialog first. Returns whether to go on: after No, or after Yes once the picture is saved.
bool askToSaveChanges(MainContext& context);

// Before the picture is replaced by another: asks as above, but only when there are changes to
// lose.
bool mayReplacePicture(MainContext& context);

}  // namespace velmora
