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

// The width and height boxes' numbers as whole pixels, or none, after telling the user why: a
// box with no number or with no side's number of pixels is named, a size past the picture limit
// is shown.
std::optional<PictureSize> acceptedPictureSize(MainContext& context, const QString& widthText,
                                               const QString& heightText);

// The canvas's size, as it now is, becomes the zoom-1 size.
void adoptNewPictureSize(MainContext& context);

}  // namespace velmora
