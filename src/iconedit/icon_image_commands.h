#pragma once

#include "iconedit/icon_editor_context.h"

namespace velmora {

// Image > "&Filp Horizontal": cell (i, j) takes the colour of cell (31 - i, j).
void flipIconHorizontally(IconEditorContext& context);
// Image > "Flip &Vertical": cell (i, j) takes the colour of cell (i, 31 - j).
void flipIconVertically(IconEditorContext& context);
// Image > "&Inverse Icon": every cell takes its inverse colour.
void inverseIcon(IconEditorContext& context);

}  // namespace velmora
