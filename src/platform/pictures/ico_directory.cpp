#include "platform/pictures/ico_directory.h"

#include <algorithm>

#include "platform/pictures/picture_load_reasons.h"

namespace velmora {
namespace {

constexpr std::uint64_t kHeaderSize = 6;
constexpr std::uint64_t kEntrySize = 16;
constexpr int kMaxEntries = 256;
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool startsWithPng(const ByteReader& bytes, std::uint64_t offset) {
  const auto head = bytes.tail(offset, sizeof kPngSignature);
  return head.size() == sizeof kPngSignature && std::equal(head.begin(), head.end(), kPngSignature);
}

// Directories of old icons often leave the depth 0, and a damaged one may claim anything,
// so the depth is read where the decoder will find it.
int storedDepth(const ByteReader& bytes, const IconEntry& entry, int directoryDepth) {
  int depth = 0;
  if (entry.png) {
    // IHDR follows the signature: bit depth at 24, colour type at 25.
    static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    const int type = bytes.u8(entry.offset + 25);
    depth = bytes.u8(entry.offset + 24) * (type < 7 ? kChannels[type] : 0);
  } else {
    depth = bytes.u32(entry.offset) == 12 ? bytes.u16(entry.offset + 10) : bytes.u16(entry.offset + 14);
  }
  return depth > 0 ? depth : directoryDepth;
}

bool isBetter(const IconEntry& a, const IconEntry& b) {
  const bool a32 = a.width == 32 && a.height == 32;
  const bool b32 = b.width == 32 && b.height == 32;
  if (a32 != b32) return a32;
  const int areaA = a.width * a.height;
  const int areaB = b.width * b.height;
  if (areaA != areaB) return areaA > areaB;
  return a.depth > b.depth;
}

}  // namespace

IconDirectory readIconDirectory(const ByteReader& bytes) {
  IconDirectory directory;
  const int count = bytes.u16(4);
  if (count == 0) {
    directory.error = damagedFileReason(QStringLiteral("it holds no pictures"));
    return directory;
  }
  // The directory cannot run into the data of an entry it already listed.
  std::uint64_t dataStart = bytes.size();
  for (int i = 0; i < std::min(count, kMaxEntries); ++i) {
    const std::uint64_t at = kHeaderSize + kEntrySize * std::uint64_t(i);
    if (at + kEntrySize > dataStart) break;
    IconEntry entry;
    entry.width = bytes.u8(at) == 0 ? 256 : bytes.u8(at);
    entry.height = bytes.u8(at + 1) == 0 ? 256 : bytes.u8(at + 1);
    entry.offset = bytes.u32(at + 12);
    if (entry.offset < at + kEntrySize || entry.offset >= bytes.size()) continue;
    dataStart = std::min(dataStart, entry.offset);
    entry.png = startsWithPng(bytes, entry.offset);
    entry.depth = storedDepth(bytes, entry, bytes.u16(at + 6));
    directory.entries.push_back(entry);
  }
  if (directory.entries.empty()) {
    directory.error = damagedFileReason(QStringLiteral("none of its pictures lies within the file"));
    return directory;
  }
  std::stable_sort(directory.entries.begin(), directory.entries.end(), isBetter);
  return directory;
}

}  // namespace velmora
