#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "platform/pictures/byte_reader.h"

namespace velmora {

struct IconEntry {
  int width = 0;  // as the directory says, its 0 read as 256
  int height = 0;
  int depth = 0;  // bits a pixel, from the entry's own data where that tells
  bool png = false;
  std::uint64_t offset = 0;
};

struct IconDirectory {
  std::vector<IconEntry> entries;  // best first
  QString error;
};

// Reads the directory of an ICO or CUR file. Entries whose data lies outside the file are
// left out, and at most 256 are read: a damaged count cannot make the reading slow. The best
// comes first: the 32 x 32 entry with the most colours, else the largest, then the deepest.
IconDirectory readIconDirectory(const ByteReader& bytes);

}  // namespace velmora
