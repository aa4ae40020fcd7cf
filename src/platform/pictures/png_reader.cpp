#include "platform/pictures/png_reader.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

#include "platform/pictures/picture_limits.h"
#include "platform/pictures/picture_load_reasons.h"
#include "platform/pictures/picture_stream.h"
#include "platform/pictures/png_chunks.h"
#include "platform/pictures/vector_clones.h"

namespace velmora {
namespace {

// No chunk beside the image data holds anything near this much; a larger one is damage, and is
// refused from its length rather than read through.
constexpr std::uint64_t kLargestSideChunk = std::uint64_t{64} << 20;
// Deflate gives at most about 1032 bytes for one it stores, so data shorter than the rows over
// this cannot hold them.
constexpr std::uint64_t kBestDeflateRatio = 1032;
constexpr std::uint64_t kSignatureBytes = 8;

enum class StreamFault { None, RowsComplete, CutShort, ChunkPastEnd, ChunkTooLarge, Unreadable };

// Everything the PNG library's calls touch: plain data, since its errors leave by longjmp.
struct PngRun {
  PictureStream* stream;
  std::uint64_t position;
  std::uint64_t nextChunk;  // where the header of the chunk after the current one starts
  std::uint8_t chunkHeader[8];
  StreamFault fault;
  char message[128];
  png_uint_32 width;
  png_uint_32 height;
  int bitDepth;
  int colourType;
  int passes;
  // Rows come as the file stores them, 8-bit RGB, and are turned into our pixels here: the
  // library's own reordering and filling go over each pixel twice, a byte at a time.
  bool plainRgb;
};

// Follows the chunks as their bytes go by, stopping a chunk whose length is damage before the
// library reads or allocates for it.
void watchChunks(PngRun& run, std::span<const std::uint8_t> bytes) {
  const std::uint64_t start = run.position;
  const std::uint64_t end = start + bytes.size();
  run.position = end;
  while (run.nextChunk < end) {
    for (std::uint64_t at = std::max(start, run.nextChunk); at < std::min(end, run.nextChunk + 8); ++at) {
      run.chunkHeader[at - run.nextChunk] = bytes[std::size_t(at - start)];
    }
    if (run.nextChunk + 8 > end) return;
    const std::uint64_t length = pngU32(run.chunkHeader);
    if (length > kLargestSideChunk && !isPngChunkType(std::span(run.chunkHeader + 4, 4), "IDAT")) {
      run.fault = StreamFault::ChunkTooLarge;
      return;
    }
    run.nextChunk += 12 + length;
    if (run.nextChunk > run.stream->size()) {
      run.fault = StreamFault::ChunkPastEnd;
      return;
    }
  }
}

// Once the last row is out, the library would go on to inflate the rest of the image data, which
// may be gigabytes of it: a read past that point ends the decoding instead.
bool everyRowIsOut(png_structp png, const PngRun& run) {
  return png_get_current_pass_number(png) >= 7 || png_get_current_row_number(png) >= run.height;
}

void readData(png_structp png, png_bytep out, std::size_t length) {
  PngRun& run = *static_cast<PngRun*>(png_get_io_ptr(png));
  if (run.height > 0 && everyRowIsOut(png, run)) {
    run.fault = StreamFault::RowsComplete;
    png_error(png, "every row is read");
  }
  while (length > 0) {
    const std::span<const std::uint8_t> part = run.stream->next(length);
    if (part.empty()) {
      run.fault = run.stream->error().isEmpty() ? StreamFault::CutShort : StreamFault::Unreadable;
      png_error(png, "the data ends");
    }
    watchChunks(run, part);
    if (run.fault != StreamFault::None) png_error(png, "a chunk's length is damaged");
    std::memcpy(out, part.data(), part.size());
    out += part.size();
    length -= part.size();
  }
}

[[noreturn]] void failed(png_structp png, png_const_charp message) {
  PngRun& run = *static_cast<PngRun*>(png_get_error_ptr(png));
  std::snprintf(run.message, sizeof run.message, "%s", message);
  png_longjmp(png, 1);
}

void warned(png_structp, png_const_charp) {}

// The calls that may fail by longjmp sit in functions of their own, whose locals are plain
// data, so that no destructor is ever jumped over.
bool readHeader(png_structp png, png_infop info, PngRun& run) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_get_IHDR(png, info, &run.width, &run.height, &run.bitDepth, &run.colourType, nullptr, nullptr, nullptr);
  return true;
}

bool setOutput(png_structp png, png_infop info, PngRun& run, PngAs as) {
  if (setjmp(png_jmpbuf(png))) return false;
  const bool grey = !(run.colourType & PNG_COLOR_MASK_COLOR);
  const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  bool alpha = (run.colourType & PNG_COLOR_MASK_ALPHA) != 0;
  if (run.colourType == PNG_COLOR_TYPE_PALETTE) {
    // Which also turns the palette's transparency into alpha.
    png_set_palette_to_rgb(png);
    alpha = transparentColour;
  }
  if (grey && run.bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (as == PngAs::Icon && transparentColour) {
    png_set_tRNS_to_alpha(png);
    alpha = true;
  }
  run.plainRgb = run.colourType == PNG_COLOR_TYPE_RGB && run.bitDepth == 8 && !transparentColour &&
                 png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
  if (run.plainRgb) {
    run.passes = 1;
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == std::size_t(run.width) * 3;
  }
  if (run.bitDepth == 16) png_set_scale_16(png);
  if (grey) png_set_gray_to_rgb(png);
  if (as == PngAs::Bitmap && alpha) {
    png_set_strip_alpha(png);
    alpha = false;
  }
  // Our pixels are 0xAARRGGBB words: blue, green, red, alpha in memory.
  png_set_bgr(png);
  if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  run.passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return png_get_rowbytes(png, info) == std::size_t(run.width) * sizeof(Pixel);
}

// Plain byte moves, which the compiler turns into shuffles; see VELMORA_VECTOR_CLONES.
VELMORA_VECTOR_CLONES void decodeRgb24(const std::uint8_t* __restrict rgb, int count, Pixel* __restrict out) {
  for (int x = 0; x < count; ++x) {
    out[x] = kOpaque | Pixel(rgb[3 * x]) << 16 | Pixel(rgb[3 * x + 1]) << 8 | Pixel(rgb[3 * x + 2]);
  }
}

// `scratch` holds a stored row of a plain RGB picture.
bool readRows(png_structp png, PngRun& run, PixelBuffer* pixels, std::uint8_t* scratch) {
  if (setjmp(png_jmpbuf(png))) {
    if (run.fault != StreamFault::RowsComplete) return false;
    // The decoding was stopped on the way out of the call that gave the last row.
    if (run.plainRgb) decodeRgb24(scratch, int(run.width), pixels->writableRow(int(run.height) - 1));
    return true;
  }
  if (run.plainRgb) {
    for (png_uint_32 y = 0; y < run.height; ++y) {
      png_read_row(png, scratch, nullptr);
      decodeRgb24(scratch, int(run.width), pixels->writableRow(int(y)));
    }
    return true;
  }
  for (int pass = 0; pass < run.passes; ++pass) {
    for (png_uint_32 y = 0; y < run.height; ++y) png_read_row(png, reinterpret_cast<png_bytep>(pixels->writableRow(int(y))), nullptr);
  }
  return true;
}

class PngReadStruct {
 public:
  explicit PngReadStruct(PngRun& run)
      : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &run, failed, warned)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {}
  ~PngReadStruct() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
  PngReadStruct(const PngReadStruct&) = delete;
  PngReadStruct& operator=(const PngReadStruct&) = delete;

  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_;
  png_infop info_;
};

// Chunks that do not change a pixel are passed over unread, however much they hold.
void skipSideChunks(png_structp png) {
  static const png_byte unused[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf\0tIME\0pCAL\0sCAL\0hIST\0";
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unused, int(sizeof unused / 5));
  png_set_chunk_malloc_max(png, kLargestSideChunk);
}

QString chunkPastTheEnd() { return damagedFileReason(QStringLiteral("one of its chunks runs past the end of the data")); }

QString whyItStopped(const PngRun& run, const PictureStream& stream) {
  switch (run.fault) {
    case StreamFault::CutShort: return damagedFileReason(QStringLiteral("it is cut short"));
    case StreamFault::ChunkPastEnd: return chunkPastTheEnd();
    case StreamFault::ChunkTooLarge:
      return damagedFileReason(QStringLiteral("one of its chunks claims more than %1 MB").arg(kLargestSideChunk >> 20));
    case StreamFault::Unreadable: return stream.error();
    case StreamFault::None:
    case StreamFault::RowsComplete: break;
  }
  QString detail = QString::fromUtf8(run.message);
  if (!detail.isEmpty()) detail[0] = detail[0].toLower();
  return damagedFileReason(detail);
}

// The bytes of the rows before filtering and compression: the least the data could inflate to.
std::uint64_t rawRowBytes(const PngRun& run, int channels) {
  const std::uint64_t rowBits = std::uint64_t(run.width) * std::uint64_t(channels) * std::uint64_t(run.bitDepth);
  return std::uint64_t(run.height) * (1 + (rowBits + 7) / 8);
}

void keepHalfOpaque(PixelBuffer& pixels) {
  for (int y = 0; y < pixels.height(); ++y) {
    Pixel* row = pixels.writableRow(y);
    for (int x = 0; x < pixels.width(); ++x) row[x] = (row[x] >> 24) < 0x80 ? 0u : (row[x] | kOpaque);
  }
}

}  // namespace

PictureLoad readPng(PictureStream& stream, PngAs as) {
  // The chunks in the first bytes are judged before the library meets them, so that damage
  // there is told as damage rather than as whatever the library finds wrong first.
  if (!pngChunksWithinSize(stream.start(), stream.size())) return {{}, chunkPastTheEnd()};
  PngRun run{};
  run.stream = &stream;
  run.nextChunk = kSignatureBytes;
  PngReadStruct read(run);
  if (!read.info()) return {{}, QStringLiteral("There is not enough memory to open the picture.")};
  png_set_read_fn(read.png(), &run, readData);
  skipSideChunks(read.png());
  // Our own limit is checked once the header is read, to refuse with the picture's size.
  png_set_user_limits(read.png(), PNG_UINT_31_MAX, PNG_UINT_31_MAX);

  if (!readHeader(read.png(), read.info(), run)) return {{}, whyItStopped(run, stream)};
  if (!fitsPictureLimit(run.width, run.height)) return {{}, pictureTooLargeReason(run.width, run.height)};
  if (stream.size() * kBestDeflateRatio < rawRowBytes(run, png_get_channels(read.png(), read.info()))) {
    return {{}, damagedFileReason(QStringLiteral("it is cut short"))};
  }
  if (!setOutput(read.png(), read.info(), run, as)) return {{}, whyItStopped(run, stream)};

  // Every pixel is written, by one pass or another, before the picture is handed out.
  auto pixels = PixelBuffer::create(int(run.width), int(run.height));
  std::vector<std::uint8_t> scratch(run.plainRgb ? std::size_t(run.width) * 3 : 0);
  if (!readRows(read.png(), run, pixels.get(), scratch.data())) return {{}, whyItStopped(run, stream)};
  if (as == PngAs::Icon) {
    keepHalfOpaque(*pixels);
    return {Picture::icon(std::move(pixels)), {}};
  }
  return {Picture::bitmap(std::move(pixels)), {}};
}

}  // namespace velmora
