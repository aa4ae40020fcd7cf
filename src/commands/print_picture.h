#pragma once

#include "model/main_context.h"

namespace velmora {

// File > Print: after the print dialog, prints the committed picture once per copy, each on its
// own page at the page's top-left corner at its own size, and sends the document at once. The
// canvas is left showing the committed picture. A cancel prints nothing; a printer failure is
// shown to the user.
void printPicture(MainContext& context);

}  // namespace velmora
