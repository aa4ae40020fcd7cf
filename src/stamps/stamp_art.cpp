/*
 * Joins the themed groups into one list, built on the first call and kept until the program ends,
 * and finds palette colours by letter.
 */
#include "stamps/stamp_art.h"

#include <algorithm>
#include <vector>

#include "stamps/library/stamp_groups.h"

namespace velmora {
namespace {

constexpr StampPaletteEntry kPalette[] = {
    {'k', 0x00000000}, {'r', 0x00000080}, {'g', 0x00008000}, {'y', 0x00008080},
    {'b', 0x00800000}, {'m', 0x00800080}, {'c', 0x00808000}, {'s', 0x00C0C0C0},
    {'d', 0x00808080}, {'R', 0x000000FF}, {'G', 0x0000FF00}, {'Y', 0x0000FFFF},
    {'B', 0x00FF0000}, {'M', 0x00FF00FF}, {'C', 0x00FFFF00}, {'w', 0x00FFFFFF},
};

}  // namespace

std::span<const StampArt> stampLibraryArt() {
  // The groups' order is the library's order; scripts/stamp_sheet.py reads it from this list.
  static const std::vector<StampArt> library = [] {
    std::vector<StampArt> all;
    // Only each stamp's pointers are copied, so the groups' rows must outlive this list.
    for (const auto group : {natureStamps(), householdStamps(), travelStamps(), signStamps()}) {
      all.insert(all.end(), group.begin(), group.end());
    }
    return all;
  }();
  return library;
}

std::span<const StampPaletteEntry> stampPalette() { return kPalette; }

std::optional<std::uint32_t> stampPaletteColour(char letter) {
  // Case matters: 'r' gives 0x00000080 and 'R' 0x000000FF. The transparent '.' has no entry and
  // ends as nullopt.
  const auto* entry = std::ranges::find(kPalette, letter, &StampPaletteEntry::letter);
  if (entry == std::end(kPalette)) return std::nullopt;
  return entry->colour;
}

}  // namespace velmora
