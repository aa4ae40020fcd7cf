#pragma once

#include <cstdint>
#include <span>

namespace velmora {

// The orientation (1 to 8) an Exif block records, from its "Exif\0\0" signature on; 1, the
// picture as stored, when it records none or is damaged.
int exifOrientation(std::span<const std::uint8_t> app1);

// Where the pixel (x, y) of a stored width x height picture goes once turned to `orientation`.
struct TurnedPoint {
  int x;
  int y;
};
inline TurnedPoint turnedPoint(int orientation, int x, int y, int width, int height) {
  switch (orientation) {
    case 2: return {width - 1 - x, y};
    case 3: return {width - 1 - x, height - 1 - y};
    case 4: return {x, height - 1 - y};
    case 5: return {y, x};
    case 6: return {height - 1 - y, x};
    case 7: return {height - 1 - y, width - 1 - x};
    case 8: return {y, width - 1 - x};
    default: return {x, y};
  }
}
inline bool turnsSideways(int orientation) { return orientation >= 5 && orientation <= 8; }

}  // namespace velmora
