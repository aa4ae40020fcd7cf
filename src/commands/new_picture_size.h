#pragma once

#include <optional>

#include "model/main_context.h"

namespace velmora {

// What Resize and Attributes share.

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Opening either dialog: Undo will bring back the picture, and its size, from before it.
void takeSizeDialogSnapshot(MainContext& context);

// The typed width and height as whole pixels, or none, after telling the user why: sizes of no
// pixels and sizes past the picture limit are refused.
std::optional<PictureSize> acceptedPictureSize(MainContext& context, double width, double height);

// The canvas's size, as it now is, becomes the zoom-1 size, and the current tool learns that
// the picture changed.
void adoptNewPictureSize(MainContext& context);

}  // namespace velmora
