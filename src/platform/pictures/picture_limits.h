#pragma once

#include <cstdint>

namespace velmora {

// The one bound on every picture and canvas the program makes: files it loads, resizes,
// attribute changes and zooms. It admits a 4000 x 3000 picture zoomed six times
// (24000 x 18000, 1.7 GB a buffer), which a 24 GiB machine holds several times over.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// Fuzzing runs hundreds of loads a second under sanitizers, where a tiny compressed file that
// fills the real limit takes many seconds: the same rules, checked against a smaller bound.
constexpr std::int64_t kMaxPicturePixels = std::int64_t{2048} * 2048;
#else
constexpr std::int64_t kMaxPicturePixels = std::int64_t{24000} * 18000;
#endif
constexpr int kMaxPictureSide = 32767;

// However little data a file holds, it may cost a picture of this many pixels (64 MB in
// memory); past it, the picture must be in proportion to what its data can stand for, at
// `pixelsPerByte` of data at most, or it is refused as cut short before it is made.
constexpr std::uint64_t kPixelsAnyFileMayCost = std::uint64_t{16} << 20;

constexpr bool dataCanCover(std::int64_t width, std::int64_t height, std::uint64_t dataBytes,
                            std::uint64_t pixelsPerByte) {
  const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
  return pixels <= kPixelsAnyFileMayCost || pixels <= pixelsPerByte * dataBytes;
}

// A bound on a picture's sides and on its pixel count.
struct PictureLimit {
  std::int64_t maxSide = 0;
  std::int64_t maxPixels = 0;
  // What the bound is for, as the refusal names it: "pictures" or "stamps".
  const char* admits = "";

  constexpr bool fits(std::int64_t width, std::int64_t height) const {
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
  }
};

constexpr PictureLimit kPictureLimit{kMaxPictureSide, kMaxPicturePixels, "pictures"};

// A stamp is painted whole at every step of a drag and turned into the canvas pointer, so it is
// kept to a size that can follow the mouse: a tenth of the general side at most.
constexpr PictureLimit kStampLimit{1024, std::int64_t{1024} * 1024, "stamps"};

constexpr bool fitsPictureLimit(std::int64_t width, std::int64_t height) { return kPictureLimit.fits(width, height); }

}  // namespace velmora
