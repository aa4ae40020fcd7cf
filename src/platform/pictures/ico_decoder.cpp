#include "platform/pictures/ico_decoder.h"

#include <algorithm>

#include "platform/pictures/dib_header.h"
#include "platform/pictures/dib_pixels.h"
#include "platform/pictures/ico_directory.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/picture_load_reasons.h"
#include "platform/pictures/picture_stream.h"
#include "platform/pictures/png_reader.h"

namespace velmora {
namespace {

// Each PNG entry goes through the PNG library, the slow part of reading an icon; a file that
// lists many broken ones (a stamp file read at every start, say) gives up after a few.
constexpr int kMaxPngEntriesTried = 4;

// An icon bitmap's header counts the AND mask's rows in its height, though some writers
// leave them out. Its size is taken when one of those readings is a sane size whose pixels
// lie within the file; otherwise the directory's size is, so a damaged header never makes
// us allocate more than the file could fill.
void settleSize(DibHeader& header, const IconEntry& entry, std::uint64_t available) {
  for (const std::int64_t rows : {header.height / 2, header.height}) {
    if (fitsPictureLimit(header.width, rows) &&
        dibRowStride(header.width, header.bitsPerPixel) * std::uint64_t(rows) <= available) {
      header.height = rows;
      return;
    }
  }
  header.width = entry.width;
  header.height = entry.height;
}

// 32-bit icons carry alpha, unless all of it is zero: then, like older icons, they carry
// their transparency in the AND mask.
bool hasAlpha(const DibHeader& header, const PixelBuffer& pixels) {
  if (header.bitsPerPixel != 32 || header.alphaMask == 0) return false;
  for (int y = 0; y < pixels.height(); ++y) {
    if (std::any_of(pixels.row(y), pixels.row(y) + pixels.width(), [](Pixel p) { return !isTransparent(p); })) return true;
  }
  return false;
}

void keepHalfAlpha(PixelBuffer& pixels) {
  for (int y = 0; y < pixels.height(); ++y) {
    for (Pixel& p : std::span(pixels.writableRow(y), std::size_t(pixels.width()))) p = (p >> 24) >= 0x80 ? p | kOpaque : 0;
  }
}

// A set bit in the AND mask makes its pixel transparent. A mask the file cuts short leaves
// the rest opaque.
void applyAndMask(PixelBuffer& pixels, std::span<const std::uint8_t> mask, bool topDown) {
  const std::uint64_t stride = dibRowStride(pixels.width(), 1);
  for (int r = 0; r < pixels.height(); ++r) {
    Pixel* out = pixels.writableRow(topDown ? r : pixels.height() - 1 - r);
    const std::uint64_t start = std::uint64_t(r) * stride;
    for (int x = 0; x < pixels.width(); ++x) {
      const std::uint64_t at = start + std::uint64_t(x) / 8;
      const bool transparent = at < mask.size() && (mask[at] >> (7 - x % 8) & 1);
      out[x] = transparent ? 0 : out[x] | kOpaque;
    }
  }
}

PictureLoad decodeBitmapEntry(const ByteReader& file, const IconEntry& entry) {
  // The directory's byte count is often wrong; the data runs as far as the file does.
  const ByteReader bytes(file.tail(entry.offset));
  const DibHeaderRead read = readDibHeader(bytes, 0, 0);
  if (!read.error.isEmpty()) return {{}, read.error};
  DibHeader header = read.header;
  if (!hasPlainRows(header)) {
    return {{}, damagedFileReason(QStringLiteral("one of its icons is compressed, which icons do not allow"))};
  }
  const std::uint64_t available = header.end < bytes.size() ? bytes.size() - header.end : 0;
  settleSize(header, entry, available);

  const DibPixels decoded = decodeDibPixels(header, bytes.tail(header.end), DibAlpha::Keep);
  if (!decoded.complete) return {{}, damagedFileReason(QStringLiteral("its icon is cut short"))};
  PixelBuffer& pixels = *decoded.pixels;
  if (hasAlpha(header, pixels)) {
    keepHalfAlpha(pixels);
  } else {
    const std::uint64_t maskStart = header.end + dibRowStride(header.width, header.bitsPerPixel) * std::uint64_t(header.height);
    applyAndMask(pixels, bytes.tail(maskStart), header.topDown);
  }
  return {Picture::icon(decoded.pixels), {}};
}

PictureLoad decodePngEntry(const ByteReader& file, const IconEntry& entry) {
  BytesStream stream(file.tail(entry.offset));
  return readPng(stream, PngAs::Icon);
}

PictureLoad decodeEntry(const ByteReader& file, const IconEntry& entry) {
  return entry.png ? decodePngEntry(file, entry) : decodeBitmapEntry(file, entry);
}

}  // namespace

PictureLoad decodeIco(std::span<const std::uint8_t> bytes) {
  const ByteReader reader(bytes);
  const IconDirectory directory = readIconDirectory(reader);
  if (!directory.error.isEmpty()) return {{}, directory.error};
  // A broken entry is passed over for the next best; the best one's reason is the one told.
  QString firstError;
  int pngTries = 0;
  for (const IconEntry& entry : directory.entries) {
    if (entry.png && ++pngTries > kMaxPngEntriesTried) continue;
    PictureLoad load = decodeEntry(reader, entry);
    if (load.ok()) return load;
    if (firstError.isEmpty()) firstError = load.error;
  }
  return {{}, firstError};
}

std::vector<PictureLoad> decodeIcoEntries(std::span<const std::uint8_t> bytes) {
  const ByteReader reader(bytes);
  const IconDirectory directory = readIconDirectory(reader);
  if (!directory.error.isEmpty()) return {{{}, directory.error}};
  std::vector<PictureLoad> loads;
  for (const IconEntry& entry : directory.entries) loads.push_back(decodeEntry(reader, entry));
  return loads;
}

}  // namespace velmora
