/*
 * Reads the info header of a bitmap, in its OS/2 and Windows forms, into one common description
 * with masks, palette and the offset where the palette ends. The header's size decides which
 * fields exist, and the compression and depth are checked before masks and palette are placed.
 * Masks stored after the header push the palette back, so they must be handled before it. The
 * first failed check ends the read with a reason.
 */
#include "platform/pictures/dib_header.h"

#include <algorithm>
#include <bit>

#include "platform/pictures/picture_load_reasons.h"

namespace velmora {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 v1: 16-bit sizes, 3-byte palette entries

// Windows header versions; every other size from 16 to 64 is an OS/2 v2 header cut where its
// writer chose. A 40-byte OS/2 v2 header reads the same as a Windows one.
bool isWindowsHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool isOs2HeaderSize(std::uint32_t size) { return size >= 16 && size <= 64 && !isWindowsHeaderSize(size); }

// A channel is one run of bits; anything else has no meaningful scale to 8 bits.
bool isContiguous(std::uint32_t mask) {
  // Zero means an absent channel and must be caught before the shift. Otherwise the run is moved
  // down to bit 0, where adding 1 clears it entirely: 0x03E0 becomes 0x1F, and 0x1F & 0x20 is 0. A
  // mask with a gap such as 0x0500 becomes 5, and 5 & 6 leaves 4.
  if (mask == 0) return true;
  const std::uint32_t run = mask >> std::countr_zero(mask);
  return (run & (run + 1)) == 0;
}

QString unsupportedReason(const QString& what) {
  return QStringLiteral("Velmora cannot open bitmaps stored with %1.").arg(what);
}

bool isPlainDepth(int bits) {
  return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

DibHeaderRead readDibHeader(const ByteReader& bytes, std::uint64_t offset, std::uint64_t pixelOffset) {
  DibHeaderRead result;
  DibHeader& h = result.header;
  // The result returned still carries the fields read so far, so error has to be tested before the
  // header is used.
  auto fail = [&result](QString reason) {
    result.error = std::move(reason);
    return result;
  };

  if (!bytes.has(offset, 4)) return fail(damagedFileReason(QStringLiteral("it ends inside its header")));
  const std::uint32_t size = bytes.u32(offset);
  const bool core = size == kCoreHeaderSize;
  const bool os2 = isOs2HeaderSize(size);
  if (!core && !os2 && !isWindowsHeaderSize(size)) {
    return fail(damagedFileReason(QStringLiteral("its header size of %1 bytes belongs to no bitmap version").arg(size)));
  }
  if (!bytes.has(offset, size)) return fail(damagedFileReason(QStringLiteral("it ends inside its header")));

  // 64 bits wide, so that the lowest 32-bit height, -2147483648, can be negated below.
  std::int64_t rawHeight = 0;
  int planes = 0;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  if (core) {
    h.width = bytes.u16(offset + 4);
    rawHeight = bytes.u16(offset + 6);
    planes = bytes.u16(offset + 8);
    h.bitsPerPixel = bytes.u16(offset + 10);
  } else {
    h.width = bytes.i32(offset + 4);
    rawHeight = bytes.i32(offset + 8);
    planes = bytes.u16(offset + 12);
    h.bitsPerPixel = bytes.u16(offset + 14);
    // An OS/2 v2 header may end before these fields; they then stay 0, meaning no compression and
    // a palette of the default length.
    if (size >= 20) compression = bytes.u32(offset + 16);
    if (size >= 36) coloursUsed = bytes.u32(offset + 32);
  }
  h.topDown = rawHeight < 0;
  h.height = rawHeight < 0 ? -rawHeight : rawHeight;

  if (planes != 1) return fail(damagedFileReason(QStringLiteral("its plane count is %1, not 1").arg(planes)));

  switch (compression) {
    case 0: h.compression = DibCompression::None; break;
    case 1: h.compression = DibCompression::Rle8; break;
    case 2: h.compression = DibCompression::Rle4; break;
    // Codes 3 and 4 mean different things in OS/2 and Windows headers, so the header kind decides.
    case 3:
      if (os2) return fail(unsupportedReason(QStringLiteral("Huffman compression")));
      h.compression = DibCompression::Bitfields;
      break;
    case 4:
      if (os2) return fail(unsupportedReason(QStringLiteral("RLE24 compression")));
      h.compression = DibCompression::Jpeg;
      break;
    case 5: h.compression = DibCompression::Png; break;
    case 6: h.compression = DibCompression::Bitfields; break;  // with an alpha mask
    default: return fail(unsupportedReason(QStringLiteral("compression type %1").arg(compression)));
  }

  const int bits = h.bitsPerPixel;
  const bool embedded = h.compression == DibCompression::Jpeg || h.compression == DibCompression::Png;
  // Tested before the plain depths, which would report 64 bits as damage. Embedded pictures skip
  // both tests, since their own data gives the depth.
  if (bits == 64 && !embedded) return fail(unsupportedReason(QStringLiteral("64 bits a pixel")));
  if (!embedded && !isPlainDepth(bits)) {
    return fail(damagedFileReason(QStringLiteral("its bit depth of %1 is not valid").arg(bits)));
  }
  const bool depthSuits = (h.compression == DibCompression::Rle8 && bits == 8) ||
                          (h.compression == DibCompression::Rle4 && bits == 4) ||
                          (h.compression == DibCompression::Bitfields && (bits == 16 || bits == 32)) ||
                          h.compression == DibCompression::None || embedded;
  if (!depthSuits) return fail(damagedFileReason(QStringLiteral("its compression does not suit %1 bits a pixel").arg(bits)));
  if (h.topDown && (h.compression == DibCompression::Rle8 || h.compression == DibCompression::Rle4)) {
    return fail(damagedFileReason(QStringLiteral("its compressed rows run top-down, which bitmaps do not allow")));
  }

  h.paletteOffset = offset + size;
  // Defaults for files that give no masks: five bits a channel at 16 bits, a byte each at 32.
  // Bitfields replace them below.
  if (bits == 16) {
    h.redMask = 0x7C00;
    h.greenMask = 0x03E0;
    h.blueMask = 0x001F;
  } else if (bits == 32) {
    h.redMask = 0xFF0000;
    h.greenMask = 0xFF00;
    h.blueMask = 0xFF;
    h.alphaMask = 0xFF000000;  // unused in bitmaps, but icons keep alpha there
  }
  if (h.compression == DibCompression::Bitfields) {
    // From 52 bytes up, the header holds the masks itself at this offset, and from 56 bytes the
    // alpha mask too.
    std::uint64_t at = offset + 40;
    if (size < 52) {
      // Older headers keep the masks just after themselves, before the palette.
      const std::uint64_t maskCount = compression == 6 ? 4 : 3;
      if (!bytes.has(h.paletteOffset, 4 * maskCount)) {
        return fail(damagedFileReason(QStringLiteral("it ends inside its colour masks")));
      }
      at = h.paletteOffset;
      h.paletteOffset += 4 * maskCount;
      h.alphaMask = maskCount == 4 ? bytes.u32(at + 12) : 0;
    } else {
      h.alphaMask = size >= 56 ? bytes.u32(at + 12) : 0;
    }
    h.redMask = bytes.u32(at);
    h.greenMask = bytes.u32(at + 4);
    h.blueMask = bytes.u32(at + 8);
    if (!isContiguous(h.redMask) || !isContiguous(h.greenMask) || !isContiguous(h.blueMask) ||
        !isContiguous(h.alphaMask)) {
      return fail(damagedFileReason(QStringLiteral("its colour masks are not runs of bits")));
    }
  }

  const std::uint64_t entrySize = core ? 3 : 4;
  // A count of 0 means a full palette at indexed depths, so 256 entries for 8 bits; deeper
  // pictures then have none.
  std::uint64_t entries = bits >= 1 && bits <= 8 && coloursUsed == 0 ? std::uint64_t{1} << bits : coloursUsed;
  // The palette cannot run into the pixels: if it starts at 54 and they start at 118, at most 64 /
  // 4 = 16 entries remain, whatever the header says.
  if (pixelOffset > h.paletteOffset) entries = std::min(entries, (pixelOffset - h.paletteOffset) / entrySize);
  h.end = h.paletteOffset + entries * entrySize;

  // Indices beyond the stored entries come out as opaque black.
  h.palette.fill(kOpaque);
  // Deeper pictures do not use their palette, but end has already been moved past it.
  const std::uint64_t used = bits <= 8 ? std::min<std::uint64_t>(entries, h.palette.size()) : 0;
  for (std::uint64_t i = 0; i < used; ++i) {
    const std::uint64_t at = h.paletteOffset + i * entrySize;
    // Only three bytes of an entry are used, so a file ending before the fourth still yields that
    // colour. A palette cut short is not an error.
    if (!bytes.has(at, 3)) break;
    h.palette[i] = kOpaque | Pixel(bytes.u8(at + 2)) << 16 | Pixel(bytes.u8(at + 1)) << 8 | bytes.u8(at);
  }
  return result;
}

}  // namespace velmora
