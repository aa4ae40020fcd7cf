#pragma once

#include <QString>

#include "core/main_context.h"

namespace velmora {

// Saves the committed picture (mem) as a 24-bit BMP under the name, whatever its extension.
// A failure is shown to the user with the file's name and the reason; the old file stays.
bool saveCommittedPicture(MainContext& context, const QString& path);

}  // namespace velmora
