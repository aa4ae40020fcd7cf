#pragma once

#include <QString>

#include "platform/raster/colour.h"
#include "platform/raster/font_attributes.h"

namespace velmora {

// The standard dialog object of a window. Its values persist between uses; a cancel changes
// none of them. Every show function tells whether the user confirmed.
class CommonDialog {
 public:
  virtual ~CommonDialog() = default;

  // Filter as description|pattern pairs joined by "|"; filterIndex 1 is the first pair.
  QString filter;
  int filterIndex = 1;
  int flags = 0;
  QString fileName;
  Colour colour = kBlack;
  FontAttributes font;
  int copies = 1;

  virtual bool showOpen() = 0;
  virtual bool showSave() = 0;
  virtual bool showColour() = 0;
  virtual bool showFont() = 0;
  // The print dialog: on confirm, copies holds the number of copies and the printer service
  // prints to the chosen printer (or PDF file).
  virtual bool showPrinter() = 0;
};

}  // namespace velmora
