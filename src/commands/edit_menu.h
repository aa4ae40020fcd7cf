#pragma once

#include "model/main_context.h"

namespace velmora {

// The enabled states of Edit > Copy, Cut and Paste, and so of Ctrl+C, Ctrl+X and Ctrl+V.

// Copy and Cut are offered while a select rectangle is active. Cheap: run after every event, so
// the shortcuts follow the selection at once.
void showSelectionCommands(MainContext& context);
// Paste is offered once the clipboard holds a picture or text, and stays offered: what another
// program leaves there may change at any time, and a Paste of nothing does nothing. Run at start,
// for what was there before, and whenever the clipboard changes.
void showPasteCommand(MainContext& context);
// Opening the Edit menu brings all three up to date.
void editMenuOpening(MainContext& context);

}  // namespace velmora
