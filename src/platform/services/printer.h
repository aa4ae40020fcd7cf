#pragma once

#include "platform/pictures/file_result.h"
#include "platform/raster/picture.h"

namespace velmora {

// The printer chosen in the print dialog (a real printer or a PDF file).
class Printer {
 public:
  virtual ~Printer() = default;
  // Paints the picture with its top-left corner at (x, y) screen pixels of the page, each
  // picture pixel as large as a pixel of a 96 dpi screen.
  virtual void paintPicture(const Picture& picture, int x, int y) = 0;
  virtual void newPage() = 0;
  // Sends what was printed since the dialog; the pages started but left empty are dropped.
  virtual FileResult endDocument() = 0;
};

}  // namespace velmora
