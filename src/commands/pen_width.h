#pragma once

#include "model/main_context.h"

namespace velmora {

constexpr int kMinPenWidth = 1;
constexpr int kMaxPenWidth = 30;

// The pen-width scroll bar's change handler: applies its value to the canvas and the mirror and
// draws the preview line.
void penWidthChanged(MainContext& context);

}  // namespace velmora
