#pragma once

#include <QString>

#include "model/main_context.h"

namespace velmora {

// The Attributes dialog's boxes.
struct AttributesFields {
  QString widthText;   // Text1
  QString heightText;  // Text2
};

// Opening the dialog: the canvas's size in both boxes.
AttributesFields openAttributesFields(const MainContext& context);

// OK: the canvas takes the typed size without scaling; the picture keeps its pixels where they
// are, is cut off where the canvas shrinks and gains white where it grows. The new size is the
// zoom-1 size. False when the size was refused: nothing changed and the dialog stays open.
bool attributesOk(MainContext& context, const AttributesFields& fields);

}  // namespace velmora
