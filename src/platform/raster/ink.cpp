/*
 * Makes the inks that shapes are painted with: a pixel value, an optional 8 x 8 hatch and a flag
 * that is false only for the transparent style. The hatches are worked out at compile time into a
 * static table, so the pointer an ink carries stays valid however long the ink is kept.
 */
#include "platform/raster/ink.h"

#include <array>

namespace velmora {
namespace {

using HatchRows = std::array<std::uint8_t, 8>;

// A pixel (x, y) belongs to a pattern when bit (x & 7) of row (y & 7) is set.
constexpr HatchRows hatchRows(FillStyle style) {
  HatchRows rows{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool horizontal = y == 0;
      const bool vertical = x == 0;
      // Row 0 sets x = 0, row 1 sets x = 7 (0x80), row 2 sets x = 6 (0x40).
      const bool upward = (x + y) % 8 == 0;  // "/": x falls as y grows
      const bool downward = x == y;          // "\"
      bool on = false;
      switch (style) {
        case FillStyle::HorizontalLine: on = horizontal; break;
        case FillStyle::VerticalLine: on = vertical; break;
        case FillStyle::UpwardDiagonal: on = upward; break;
        case FillStyle::DownwardDiagonal: on = downward; break;
        case FillStyle::Cross: on = horizontal || vertical; break;
        case FillStyle::DiagonalCross: on = upward || downward; break;
        case FillStyle::Solid:
        case FillStyle::Transparent: break;
      }
      if (on) rows[y] = std::uint8_t(rows[y] | 1u << x);
    }
  }
  return rows;
}

// Indexed by the value of FillStyle, so the order must follow the enum. The two empty entries hold
// the places of Solid and Transparent, which fillInk() answers without a lookup.
constexpr std::array<HatchRows, kFillStyleCount> kHatches = {
    HatchRows{},
    HatchRows{},
    hatchRows(FillStyle::HorizontalLine),
    hatchRows(FillStyle::VerticalLine),
    hatchRows(FillStyle::UpwardDiagonal),
    hatchRows(FillStyle::DownwardDiagonal),
    hatchRows(FillStyle::Cross),
    hatchRows(FillStyle::DiagonalCross),
};

}  // namespace

Ink solidInk(Colour colour) { return Ink{pixelFromColour(colour), nullptr, true}; }

Ink fillInk(FillStyle style, Colour colour) {
  switch (style) {
    case FillStyle::Solid: return solidInk(colour);
    case FillStyle::Transparent: return Ink{kOpaque, nullptr, false};
    default: return Ink{pixelFromColour(colour), kHatches[std::size_t(style)].data(), true};
  }
}

}  // namespace velmora
