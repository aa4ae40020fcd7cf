#pragma once

#include <cstdint>

namespace velmora {

// A 24-bit colour as 0x00BBGGRR: red in the low byte. This is the value the settings file
// stores in decimal and the one every record and tool works with.
using Colour = std::uint32_t;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kLightGrey = 0xC0C0C0;

// What reading a point outside a surface yields: not a colour.
constexpr Colour kNoColour = 0xFFFFFFFF;

constexpr Colour rgbColour(int red, int green, int blue) {
  return Colour(red & 0xFF) | Colour(green & 0xFF) << 8 | Colour(blue & 0xFF) << 16;
}

}  // namespace velmora
