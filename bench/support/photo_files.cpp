/*
 * Generates pictures one row at a time and streams them to disk through libjpeg or libpng. A row
 * maker fills the RGB bytes of row y, and both writers ask for the rows from top to bottom into a
 * single row buffer, so memory grows with the width and not with the height. The photo maker
 * carries its random state from row to row, so its picture depends on that order and each file
 * gets a new maker.
 */
#include "support/photo_files.h"

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace velmora::bench {
namespace {

using RowMaker = std::function<void(int y, std::uint8_t* rgb)>;

// Broad gradients and slow waves (sky, skin, walls) under heavy sensor grain (the files come out
// near a camera's: about 11 MB of JPEG and 55 MB of PNG at 6000 x 4000), from a
// fixed seed so that every run measures the same file.
RowMaker photoRows(int width, int height) {
  // Held by shared pointers because std::function may copy its target: copies share one table and
  // one grain state, and the lambda, which is not mutable, can still advance the grain.
  auto across = std::make_shared<std::vector<float>>(std::size_t(width));
  for (int x = 0; x < width; ++x) (*across)[std::size_t(x)] = 40.0f * std::sin(float(x) * 0.004f) + 20.0f * std::sin(float(x) * 0.031f);
  auto grain = std::make_shared<std::uint32_t>(0x9E3779B9u);
  return [=](int y, std::uint8_t* rgb) {
    const float down = 50.0f * std::cos(float(y) * 0.003f) + 15.0f * std::sin(float(y) * 0.023f);
    // Runs from 0 at the top to just under 160 at the bottom, where red has gained nearly 160,
    // green lost nearly 48 and blue nearly 112.
    const float shade = 160.0f * float(y) / float(height);
    for (int x = 0; x < width; ++x) {
      std::uint32_t& s = *grain;
      // One xorshift step for each pixel; a nonzero state never becomes zero, which would stop the
      // noise.
      s ^= s << 13;
      s ^= s >> 17;
      s ^= s << 5;
      // The low six bits are 0 to 63, so the noise is -32 to 31, the same for all three channels.
      const float noise = float(int(s & 63) - 32);
      const float base = (*across)[std::size_t(x)] + down;
      const float channels[3] = {60.0f + shade + base, 110.0f + base * 0.8f - shade * 0.3f, 200.0f - shade * 0.7f - base * 0.5f};
      for (int c = 0; c < 3; ++c) {
        const float v = channels[c] + noise;
        // Clamped before the cast, since converting a float outside the byte's range is undefined.
        rgb[std::size_t(x) * 3 + std::size_t(c)] = std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
      }
    }
  };
}

bool writeJpeg(const std::string& path, int width, int height, int quality, const RowMaker& makeRow) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);  // exits on error, which a benchmark's set-up may do
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set above, and they choose a quality
  // of their own, so the caller's is set after them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(std::size_t(width) * 3);
  // jpeg_write_scanlines advances next_scanline, which both names the row to make and ends the
  // loop.
  while (info.next_scanline < info.image_height) {
    makeRow(int(info.next_scanline), row.data());
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Closing flushes what is still buffered, so a write that fails only then is reported too.
  return std::fclose(out) == 0;
}

// Kept apart from the locals that have destructors, since libpng's errors leave by longjmp.
bool writePngRows(png_structp png, png_infop info, std::FILE* out, int width, int height, std::uint8_t* row,
                  const RowMaker* makeRow) {
  // A libpng error in a call below comes back here with a nonzero value; the caller still owns the
  // structures and the file and releases them.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, out);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    (*makeRow)(y, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

bool writePng(const std::string& path, int width, int height, const RowMaker& makeRow) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<std::uint8_t> row(std::size_t(width) * 3);
  const bool written = info && writePngRows(png, info, out, width, height, row.data(), &makeRow);
  png_destroy_write_struct(&png, info ? &info : nullptr);
  // The close stands first so that it also runs when writing has failed.
  return std::fclose(out) == 0 && written;
}

}  // namespace

bool writePhotoJpeg(const std::string& path, int width, int height, int quality) {
  return writeJpeg(path, width, height, quality, photoRows(width, height));
}

bool writePhotoPng(const std::string& path, int width, int height) { return writePng(path, width, height, photoRows(width, height)); }

bool writePlainPng(const std::string& path, int width, int height) {
  return writePng(path, width, height, [width](int, std::uint8_t* rgb) {
    for (int x = 0; x < width; ++x) {
      rgb[std::size_t(x) * 3] = 0x30;
      rgb[std::size_t(x) * 3 + 1] = 0x90;
      rgb[std::size_t(x) * 3 + 2] = 0xC0;
    }
  });
}

}  // namespace velmora::bench
