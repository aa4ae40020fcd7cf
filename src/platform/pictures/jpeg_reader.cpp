#include "platform/pictures/jpeg_reader.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include "platform/pictures/exif_orientation.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/picture_load_reasons.h"
#include "platform/pictures/picture_stream.h"

namespace velmora {
namespace {

constexpr std::size_t kReadSize = 64 * 1024;
// Our pixels are 0xAARRGGBB words; the library fills the fourth byte with 0xFF.
constexpr J_COLOR_SPACE kPixelColourSpace = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

struct JpegFailure {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

struct JpegSource {
  jpeg_source_mgr manager;
  PictureStream* stream;
};

// Everything the library's calls touch: plain data, since its errors leave by longjmp.
struct JpegRun {
  jpeg_decompress_struct info;
  JpegFailure failure;
  JpegSource source;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failed(j_common_ptr common) {
  auto* run = reinterpret_cast<JpegRun*>(common->client_data);
  (*common->err->format_message)(common, run->message);
  std::longjmp(run->failure.jump, 1);
}

// Warnings (a file that ends early, a damaged stretch of data) leave the picture as the
// library decodes it.
void warned(j_common_ptr) {}

void startSource(j_decompress_ptr) {}

boolean fillSource(j_decompress_ptr info) {
  static const JOCTET kEnd[] = {0xFF, JPEG_EOI};
  auto* source = reinterpret_cast<JpegSource*>(info->src);
  const std::span<const std::uint8_t> part = source->stream->next(kReadSize);
  if (part.empty()) {
    // The rest of the picture decodes from nothing, as if the file ended there.
    WARNMS(info, JWRN_JPEG_EOF);
    source->manager.next_input_byte = kEnd;
    source->manager.bytes_in_buffer = sizeof kEnd;
    return TRUE;
  }
  source->manager.next_input_byte = part.data();
  source->manager.bytes_in_buffer = part.size();
  return TRUE;
}

void skipSource(j_decompress_ptr info, long count) {
  jpeg_source_mgr& manager = *info->src;
  while (count > long(manager.bytes_in_buffer)) {
    count -= long(manager.bytes_in_buffer);
    fillSource(info);
  }
  if (count > 0) {
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= std::size_t(count);
  }
}

void endSource(j_decompress_ptr) {}

struct Placement {
  PixelBuffer* pixels;
  int orientation;
  bool cmyk;
  std::uint8_t* scratch;  // one stored row, when it cannot be decoded in place
};

Pixel pixelAt(const Placement& place, const std::uint8_t* row, int x) {
  if (place.cmyk) {
    // Inverted CMYK, as Adobe's programs write it.
    const std::uint8_t* p = row + std::size_t(x) * 4;
    const unsigned k = p[3];
    return kOpaque | (k * p[0] / 255) << 16 | (k * p[1] / 255) << 8 | k * p[2] / 255;
  }
  Pixel pixel;
  std::memcpy(&pixel, row + std::size_t(x) * 4, sizeof pixel);
  return pixel;
}

void placeRow(const Placement& place, const jpeg_decompress_struct& info, int y) {
  const int width = int(info.output_width);
  const int height = int(info.output_height);
  for (int x = 0; x < width; ++x) {
    const TurnedPoint to = turnedPoint(place.orientation, x, y, width, height);
    place.pixels->writableRow(to.y)[to.x] = pixelAt(place, place.scratch, x);
  }
}

// The calls that may fail by longjmp sit in functions of their own, whose locals are plain
// data, so that no destructor is ever jumped over.
bool readHeader(JpegRun& run) {
  if (setjmp(run.failure.jump)) return false;
  jpeg_save_markers(&run.info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&run.info, TRUE);
  run.info.out_color_space =
      run.info.jpeg_color_space == JCS_CMYK || run.info.jpeg_color_space == JCS_YCCK ? JCS_CMYK : kPixelColourSpace;
  return true;
}

bool readRows(JpegRun& run, const Placement& place) {
  if (setjmp(run.failure.jump)) return false;
  jpeg_start_decompress(&run.info);
  const bool inPlace = place.orientation == 1 && !place.cmyk;
  while (run.info.output_scanline < run.info.output_height) {
    const int y = int(run.info.output_scanline);
    JSAMPROW row = inPlace ? reinterpret_cast<JSAMPROW>(place.pixels->writableRow(y)) : place.scratch;
    if (jpeg_read_scanlines(&run.info, &row, 1) != 1) return false;
    if (!inPlace) placeRow(place, run.info, y);
  }
  // The rest of the stream is left unread: it holds no more rows.
  return true;
}

class JpegDecompress {
 public:
  explicit JpegDecompress(PictureStream& stream) {
    run_.info.err = jpeg_std_error(&run_.failure.manager);
    run_.failure.manager.error_exit = failed;
    run_.failure.manager.output_message = warned;
    run_.info.client_data = &run_;
    if (setjmp(run_.failure.jump)) return;
    jpeg_create_decompress(&run_.info);
    created_ = true;
    run_.source.stream = &stream;
    run_.source.manager = {nullptr, 0, startSource, fillSource, skipSource, jpeg_resync_to_restart, endSource};
    run_.info.src = &run_.source.manager;
  }
  ~JpegDecompress() {
    if (created_) jpeg_destroy_decompress(&run_.info);
  }
  JpegDecompress(const JpegDecompress&) = delete;
  JpegDecompress& operator=(const JpegDecompress&) = delete;

  bool created() const { return created_; }
  JpegRun& run() { return run_; }

 private:
  JpegRun run_{};
  bool created_ = false;
};

int orientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
    if (marker->marker != JPEG_APP0 + 1) continue;
    const std::span<const std::uint8_t> data(marker->data, marker->data_length);
    if (data.size() >= 6 && std::memcmp(data.data(), "Exif\0\0", 6) == 0) return exifOrientation(data);
  }
  return 1;
}

// Every 8 x 8 block of the first component takes at least one bit of Huffman code, so data
// shorter than that cannot hold the picture it declares. Arithmetic coding can spend less.
bool tooShortForItsBlocks(const jpeg_decompress_struct& info, std::uint64_t dataBytes) {
  if (info.arith_code) return false;
  const std::uint64_t blocks = std::uint64_t(info.comp_info[0].width_in_blocks) * info.comp_info[0].height_in_blocks;
  return dataBytes < blocks / 8;
}

QString reasonOf(const JpegRun& run, const PictureStream& stream) {
  if (!stream.error().isEmpty()) return stream.error();
  QString detail = QString::fromUtf8(run.message);
  if (!detail.isEmpty()) detail[0] = detail[0].toLower();
  return damagedFileReason(detail);
}

}  // namespace

PictureLoad readJpeg(PictureStream& stream) {
  JpegDecompress decompress(stream);
  JpegRun& run = decompress.run();
  if (!decompress.created() || !readHeader(run)) return {{}, reasonOf(run, stream)};
  const jpeg_decompress_struct& info = run.info;
  if (!fitsPictureLimit(info.image_width, info.image_height)) return {{}, pictureTooLargeReason(info.image_width, info.image_height)};
  if (tooShortForItsBlocks(info, stream.size())) return {{}, damagedFileReason(QStringLiteral("it is cut short"))};

  const int width = int(info.image_width);
  const int height = int(info.image_height);
  const int orientation = orientationOf(info);
  auto pixels = turnsSideways(orientation) ? PixelBuffer::create(height, width) : PixelBuffer::create(width, height);
  std::vector<std::uint8_t> scratch(std::size_t(width) * 4);
  const Placement place{pixels.get(), orientation, info.out_color_space == JCS_CMYK, scratch.data()};
  if (!readRows(run, place)) return {{}, reasonOf(run, stream)};
  return {Picture::bitmap(std::move(pixels)), {}};
}

}  // namespace velmora
