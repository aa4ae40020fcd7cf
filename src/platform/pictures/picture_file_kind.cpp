/*
 * Recognises a picture format by comparing the opening bytes with one signature after another,
 * giving Unknown when none fits, as for empty input.
 */
#include "platform/pictures/picture_file_kind.h"

#include <algorithm>
#include <string_view>

namespace velmora {
namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view magic) {
  return bytes.size() >= magic.size() &&
         std::equal(magic.begin(), magic.end(), bytes.begin(), [](char m, std::uint8_t b) { return std::uint8_t(m) == b; });
}

}  // namespace

PictureFileKind pictureFileKind(std::span<const std::uint8_t> bytes) {
  using namespace std::string_view_literals;
  // The sv literals carry their length, so the NUL bytes in the icon and cursor signatures count;
  // read as plain C strings, those would be empty and match everything.
  if (startsWith(bytes, "BM"sv)) return PictureFileKind::Bmp;
  // Reserved 0, then type 1 for an icon or 2 for a cursor, which holds the same pictures.
  if (startsWith(bytes, "\0\0\1\0"sv) || startsWith(bytes, "\0\0\2\0"sv)) return PictureFileKind::Ico;
  if (startsWith(bytes, "\x89PNG\r\n\x1A\n"sv)) return PictureFileKind::Png;
  if (startsWith(bytes, "\xFF\xD8\xFF"sv)) return PictureFileKind::Jpeg;
  if (startsWith(bytes, "GIF87a"sv) || startsWith(bytes, "GIF89a"sv)) return PictureFileKind::Gif;
  return PictureFileKind::Unknown;
}

}  // namespace velmora
