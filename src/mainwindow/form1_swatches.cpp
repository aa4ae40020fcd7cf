#include "commands/colour_slots.h"
#include "mainwindow/colour_box.h"
#include "mainwindow/form1.h"

namespace velmora {

void Form1::connectSwatches() {
  const auto connectSwatch = [this](ColourBox* swatch, ColourSlot slot) {
    swatch->onClick = [this, slot] { handle([this, slot] { chooseColour(context_, slot); }); };
    swatch->onHover = [this, slot] { handle([this, slot] { showSwatchHelp(controls_, slot); }); };
  };
  connectSwatch(picture4_, ColourSlot::Fill);
  connectSwatch(picture3_, ColourSlot::Left);
  connectSwatch(picture8_, ColourSlot::Right);
  connectSwatch(picture11_, ColourSlot::ShiftLeft);
  connectSwatch(picture12_, ColourSlot::ShiftRight);
}

}  // namespace velmora
