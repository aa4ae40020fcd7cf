// Small pictures made from the input, written as a BMP and as an ICO and read back: the same
// pixels, transparency included for the icon.
#include "fuzz_support.h"
#include "platform/pictures/bmp_encoder.h"
#include "platform/pictures/ico_encoder.h"
#include "platform/pictures/picture_file.h"

#include <algorithm>

using namespace velmora;

namespace {

// Sides up to 300, so that icons over 256 pixels take the PNG entry.
std::shared_ptr<PixelBuffer> pixelsFrom(std::span<const std::uint8_t> in) {
  const int width = 1 + (in[0] | in[1] << 8) % 300;
  const int height = 1 + (in[2] | in[3] << 8) % 300;
  const auto body = in.subspan(4);
  auto pixels = PixelBuffer::create(width, height);
  std::size_t at = 0;
  for (int y = 0; y < height; ++y) {
    for (Pixel& p : std::span(pixels->writableRow(y), std::size_t(width))) {
      std::uint8_t bytes[4];
      for (std::uint8_t& byte : bytes) {
        byte = body.empty() ? std::uint8_t(at * 37) : body[at % body.size()];
        ++at;
      }
      const Pixel colour = Pixel(bytes[0]) << 16 | Pixel(bytes[1]) << 8 | bytes[2];
      p = (bytes[3] & 7) == 0 ? 0u : kOpaque | colour;  // an eighth transparent, for the icon
    }
  }
  return pixels;
}

void expectSame(const Picture& loaded, const PixelBuffer& saved, bool icon, const char* what) {
  if (loaded.isEmpty() || loaded.isIcon() != icon || loaded.width() != saved.width() || loaded.height() != saved.height()) {
    fuzz::fail(what);
  }
  for (int y = 0; y < saved.height(); ++y) {
    const Pixel* out = loaded.pixels()->row(y);
    const Pixel* in = saved.row(y);
    for (int x = 0; x < saved.width(); ++x) {
      if (out[x] != (icon ? in[x] : in[x] | kOpaque)) fuzz::fail(what);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const auto pixels = pixelsFrom({data, size});

  QByteArray bmp;
  writeBmp(*pixels, [&bmp](const char* chunk, qsizetype length) {
    bmp.append(chunk, length);
    return true;
  });
  expectSame(decodePicture(bmp).picture, *pixels, false, "a BMP loads back different");

  const QByteArray ico = encodeIco(Picture::icon(pixels));
  if (ico.isEmpty()) fuzz::fail("the icon could not be encoded");
  expectSame(decodePicture(ico).picture, *pixels, true, "an ICO loads back different");
  return 0;
}
