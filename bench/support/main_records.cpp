/*
 * Makes the starting picture for a benchmark, a bitmap of one colour, and puts one picture on both
 * the canvas and the mirror.
 */
#include "support/main_records.h"

#include "model/canvas_size.h"
#include "platform/raster/pixel_buffer.h"
#include "platform/raster/pixel_format.h"

namespace velmora::bench {

void MainRecords::show(const Picture& picture) {
  setCanvasPicture(context, picture);
  surfaces.mirror.setPicture(picture);
}

Picture plainPicture(int width, int height, Colour colour) {
  return Picture::bitmap(PixelBuffer::filled(width, height, pixelFromColour(colour)));
}

}  // namespace velmora::bench
