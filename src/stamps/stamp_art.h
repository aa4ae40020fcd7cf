#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

// One stamp of the library as drawn: rows of palette letters, '.' transparent.
// rows32 holds 32 rows of 32 letters and rows16 16 rows of 16, each row ended by a newline,
// after one leading newline (the shape a raw string literal starting on its own line has), so
// the art can be edited in place as a picture.
struct StampArt {
  const char* name;
  const char* rows32;
  const char* rows16;
};

// The 51 stamps in library order.
std::span<const StampArt> stampLibraryArt();

// The letter of a transparent pixel.
inline constexpr char kStampTransparent = '.';

// The one palette all stamps share: the classic 16 colours. Dark and bright of a hue share a
// letter, lower case dark and upper case bright, so a shaded part reads as one letter:
//   k black    d grey     s silver    w white
//   r maroon   R red      g green     G lime
//   y olive    Y yellow   b navy      B blue
//   m purple   M fuchsia  c teal      C aqua
struct StampPaletteEntry {
  char letter;
  std::uint32_t colour;  // 0x00BBGGRR
};
std::span<const StampPaletteEntry> stampPalette();

// The palette letter's colour as 0x00BBGGRR (red in the low byte); nothing for the transparent
// letter or any letter outside the palette.
std::optional<std::uint32_t> stampPaletteColour(char letter);

// The letter at column x, row y of rows drawn size x size (32 or 16), in the layout above.
constexpr char stampArtLetter(const char* rows, int size, int x, int y) {
  return rows[1 + y * (size + 1) + x];
}

}  // namespace velmora
