/*
 * Encodes a pixel buffer as a PNG in memory through libpng. encodePng owns the output array, the
 * row buffer and the library's structs, while writeImage makes the calls that may fail; what
 * libpng produces reaches the array through a callback. On failure the partly filled array is
 * dropped and an empty one returned.
 */
#include "platform/pictures/png_writer.h"

#include <csetjmp>
#include <memory>

#include <png.h>

#include "platform/raster/pixel_format.h"

namespace velmora {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void noFlush(png_structp) {}

// The library's errors leave by longjmp, so everything from the setjmp on is plain data owned
// further out.
bool writeImage(png_structp png, png_infop info, const PixelBuffer& pixels, png_bytep row) {
  // An error in the calls below comes back here with a nonzero value, and the caller then frees
  // everything as usual.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, png_uint_32(pixels.width()), png_uint_32(pixels.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pixels.height(); ++y) {
    const Pixel* source = pixels.row(y);
    for (int x = 0; x < pixels.width(); ++x) {
      // The shifts pick out red, green and blue and drop the alpha: 0xFF102030 is stored as the
      // bytes 0x10, 0x20, 0x30.
      row[3 * x] = png_byte(source[x] >> 16);
      row[3 * x + 1] = png_byte(source[x] >> 8);
      row[3 * x + 2] = png_byte(source[x]);
    }
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

QByteArray encodePng(const PixelBuffer& pixels) {
  if (pixels.width() <= 0 || pixels.height() <= 0) return {};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  QByteArray file;
  const auto row = std::make_unique<png_byte[]>(std::size_t(pixels.width()) * 3);
  png_set_write_fn(png, &file, appendBytes, noFlush);
  // A null info skips the writing, yet the write struct is still destroyed below.
  const bool written = info && writeImage(png, info, pixels, row.get());
  png_destroy_write_struct(&png, &info);
  return written ? file : QByteArray();
}

}  // namespace velmora
