/*
 * Binds a click and a hover callback to each of five colour swatches, both run through handle()
 * with that swatch's slot.
 */
#include "commands/colour_slots.h"
#include "mainwindow/colour_box.h"
#include "mainwindow/form1.h"

namespace velmora {

void Form1::connectSwatches() {
  const auto connectSwatch = [this](ColourBox* swatch, ColourSlot slot) {
    // The slot is captured by value, because connectSwatch's parameter is gone by the time a click
    // comes.
    swatch->onClick = [this, slot] { handle([this, slot] { chooseColour(context_, slot); }); };
    swatch->onHover = [this, slot] { handle([this, slot] { showSwatchHelp(controls_, slot); }); };
  };
  connectSwatch(fillSwatch_, ColourSlot::Fill);
  connectSwatch(leftSwatch_, ColourSlot::Left);
  connectSwatch(rightSwatch_, ColourSlot::Right);
  connectSwatch(shiftLeftSwatch_, ColourSlot::ShiftLeft);
  connectSwatch(shiftRightSwatch_, ColourSlot::ShiftRight);
}

}  // namespace velmora
