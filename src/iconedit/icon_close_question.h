#pragma once

#include "iconedit/icon_editor_context.h"

namespace velmora {

// Whether the icon editor may close: with changes not saved since the last Open or Save As it
// asks first; Yes saves through Save As (and stays open when nothing was saved), Cancel stays.
bool mayCloseIconEditor(IconEditorContext& context);

}  // namespace velmora
