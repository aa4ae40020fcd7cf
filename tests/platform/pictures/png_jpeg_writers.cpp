/*
 * Encodes pictures described by a layout into PNG or JPEG bytes held in memory, driving libpng and
 * libjpeg directly. Both writers draw their samples from one hash of position and channel, so
 * equal layouts give equal samples. Header settings go in first, then the rows, then the closing
 * call that completes the stream, an order both libraries require. The encoder objects live for
 * one call, and the caller gets a QByteArray that owns its bytes.
 */
#include "png_jpeg_writers.h"

#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace velmora::test {
namespace {

// A repeatable mix of smooth and noisy samples, like a photograph's.
std::uint8_t sampleAt(int x, int y, int channel) {
  std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(channel) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  // The ramp rises slowly and the top four hash bits add 0 to 15 of noise: x 10, y 4, channel 1
  // gives 55 plus noise, so 55 to 70. The cast wraps larger sums modulo 256.
  return std::uint8_t((x * 3 + y * 5 + channel * 60) / 2 + (h >> 28));
}

void appendTo(png_structp png, png_bytep data, std::size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

}  // namespace

QByteArray pngBytes(const PngLayout& layout) {
  QByteArray out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The io pointer is the address of out, which appendTo casts back to QByteArray, so out must
  // stay in place until png_write_end.
  png_set_write_fn(png, &out, appendTo, nullptr);
  png_set_compression_level(png, layout.compression);
  png_set_IHDR(png, info, png_uint_32(layout.width), png_uint_32(layout.height), layout.bitDepth, layout.colourType,
               layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Depth 4 gives 16: the palette's size, or for other colour types the number of values a sample
  // can take.
  const int entries = 1 << layout.bitDepth;
  if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> palette(static_cast<std::size_t>(entries));
    std::vector<png_byte> alpha(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
      palette[std::size_t(i)] = {sampleAt(i, 0, 0), sampleAt(i, 1, 1), sampleAt(i, 2, 2)};
      // The byte cast wraps, so the first four alphas are 0, 97, 194 and 35, a mix of clear and
      // partly clear entries.
      alpha[std::size_t(i)] = png_byte(i * 97);
    }
    png_set_PLTE(png, info, palette.data(), entries);
    if (layout.transparentColour) png_set_tRNS(png, info, alpha.data(), entries, nullptr);
  } else if (layout.transparentColour) {
    png_color_16 colour{};
    // The mask keeps the value within the bit depth. All three inputs are 0, so the hash and the
    // sample are 0 and black is the transparent colour.
    colour.gray = colour.red = colour.green = colour.blue = png_uint_16(sampleAt(0, 0, 0) & (entries - 1));
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  png_write_info(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  // The vector starts zeroed, so a layout asking for zeros just skips the fill. Otherwise bytes
  // are filled, not samples: at depth 4 one byte holds two palette indices, and both are valid
  // because the palette has all 16 entries.
  std::vector<png_byte> image(rowBytes * std::size_t(layout.height));
  std::vector<png_bytep> rows(std::size_t(layout.height));
  for (int y = 0; y < layout.height; ++y) {
    rows[std::size_t(y)] = image.data() + rowBytes * std::size_t(y);
    if (layout.zeros) continue;
    for (std::size_t i = 0; i < rowBytes; ++i) rows[std::size_t(y)][i] = sampleAt(int(i), y, 7);
  }
  // Takes all rows at once because Adam7 goes over the whole image in several passes.
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

QByteArray jpegBytes(const JpegLayout& layout) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer the library allocates and grows the memory itself. The final pointer and
  // size are stored by jpeg_finish_compress, so they are read after it, and the memory is then the
  // caller's to free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(layout.width);
  info.image_height = JDIMENSION(layout.height);
  info.input_components = layout.components;
  info.in_color_space = layout.components == 1 ? JCS_GRAYSCALE : layout.components == 4 ? JCS_CMYK : JCS_RGB;
  // Derives the component table and coding options from the input colour space, so that is set
  // before, and sampling, arithmetic coding and progression after, or the defaults would overwrite
  // them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 85, TRUE);
  info.comp_info[0].h_samp_factor = layout.hSampling;
  info.comp_info[0].v_samp_factor = layout.vSampling;
  info.arith_code = layout.arithmetic ? TRUE : FALSE;
  if (layout.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  if (layout.orientation != 0) {
    // "Exif\0\0", a little-endian TIFF header, and one directory entry: orientation, a short.
    const unsigned char exif[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 1, 3, 0, 1, 0, 0, 0,
                                  std::uint8_t(layout.orientation), 0, 0, 0, 0, 0, 0, 0};
    // Extra markers belong between jpeg_start_compress and the first scanline.
    jpeg_write_marker(&info, JPEG_APP0 + 1, exif, sizeof exif);
  }
  std::vector<JSAMPLE> row(std::size_t(layout.width) * std::size_t(layout.components));
  while (info.next_scanline < info.image_height) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Samples are interleaved: with 3 components, index 7 is x 2, channel 1.
      const int x = int(i) / layout.components;
      row[i] = sampleAt(x, int(info.next_scanline), int(i) % layout.components);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
  std::free(buffer);
  return out;
}

}  // namespace velmora::test
