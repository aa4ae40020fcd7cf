#pragma once

#include <cstdint>

#include <QString>

#include "model/main_context.h"

namespace velmora {

// The Resize dialog's boxes as its handlers read and write them.
struct ResizeFields {
  QString widthText;         // Text1
  QString heightText;        // Text2
  bool keepProportions = false;  // Check1, "Maintain Aspect Ratio"
  // The canvas's size when the dialog opened: the proportions to keep.
  std::int16_t aspectWidth = 0;
  std::int16_t aspectHeight = 0;
};

// Opening the dialog: the canvas's size in both boxes and as the proportions, the box unchecked.
ResizeFields openResizeFields(const MainContext& context);

// A box receiving the focus with the proportions kept: it is set to what the other box gives,
// unless the two already agree. Without proportions (a canvas of no width or height) the boxes
// stay as typed.
void resizeWidthFocused(ResizeFields& fields);
void resizeHeightFocused(ResizeFields& fields);

// OK: the picture is scaled to the typed size (the width wins when the proportions are kept)
// and filling the whole canvas, which becomes the zoom-1 size. False when the size was refused:
// nothing changed and the dialog stays open.
bool resizeOk(MainContext& context, ResizeFields& fields);

}  // namespace velmora
