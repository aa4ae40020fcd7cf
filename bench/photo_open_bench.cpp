// Opening a photograph through Velmora's loader beside the plain decode of the same file by the
// library made for it (libjpeg-turbo, libpng) into a buffer of the same pixel format, kept warm
// between runs. The files are made once, photo-like, on memory-backed storage where there is one.
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>

#include "platform/pictures/picture_file.h"
#include "support/memcpy_baseline.h"
#include "support/photo_files.h"

namespace velmora::bench {
namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// 6000 x 4000 pixels of 4 bytes make 96,000,000 bytes. This sizes the plain decoders' buffer and
// sets the byte count of both kinds of run, so their rates measure decoded pixels, not compressed
// file size.
constexpr std::size_t kPictureBytes = std::size_t(kWidth) * kHeight * sizeof(Pixel);

std::string benchFilePath(const char* suffix) {
  const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  return QStringLiteral("%1/velmora_photo_open_bench_%2.%3").arg(folder).arg(getpid()).arg(QLatin1String(suffix)).toStdString();
}

// Made on first use and removed when the program ends.
class BenchFile {
 public:
  template <typename Write>
  BenchFile(const char* suffix, Write write) : path_(benchFilePath(suffix)), made_(write(path_)) {}
  ~BenchFile() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }
  bool made() const { return made_; }

 private:
  // Must stay declared before made_: members are initialised in declaration order, and
  // write(path_) needs the finished path.
  std::string path_;
  bool made_;
};

// The benchmark library may call a case several times while it settles the iteration count, and
// the static keeps one file for all those calls. The file is written before the caller's timed
// loop starts.
const BenchFile& photoJpeg() {
  static const BenchFile file("jpg", [](const std::string& path) { return writePhotoJpeg(path, kWidth, kHeight, 90); });
  return file;
}

const BenchFile& photoPng() {
  static const BenchFile file("png", [](const std::string& path) { return writePhotoPng(path, kWidth, kHeight); });
  return file;
}


// libjpeg-turbo's own reading of the file, its rows straight into the buffer.
bool plainJpegDecode(const std::string& path, std::uint8_t* pixels) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, in);
  jpeg_read_header(&info, TRUE);
  // Has to sit between its two neighbours: jpeg_read_header sets a default output colour space,
  // which this replaces, and jpeg_start_decompress fixes the output format. Each pixel comes out
  // as blue, green, red and a filler byte, hence the 4 in the stride.
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  const std::size_t stride = std::size_t(info.output_width) * 4;
  // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
  // row: row 2 starts at 2 * 24000 = 48000.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(in);
  return true;
}

bool plainPngRows(png_structp png, png_infop info, std::FILE* in, std::uint8_t* pixels) {
  // libpng reports an error by a longjmp to this point, and the function then returns false. Its
  // frame must still be live for that, so the reading calls stay in here, and plainPngDecode does
  // the cleanup on either result.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, in);
  png_read_info(png, info);
  png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // Applies the two settings above to the row layout, so png_get_rowbytes must come after it: an
  // RGB row of 6000 pixels then takes 24000 bytes instead of 18000.
  png_read_update_info(png, info);
  const std::size_t stride = png_get_rowbytes(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, pixels + stride * y, nullptr);
  return true;
}

// libpng's own reading of the file, its rows straight into the buffer.
bool plainPngDecode(const std::string& path, std::uint8_t* pixels) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool read = info && plainPngRows(png, info, in, pixels);
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  std::fclose(in);
  return read;
}

void runPlain(benchmark::State& state, const BenchFile& file, bool (*decode)(const std::string&, std::uint8_t*)) {
  if (!file.made()) return state.SkipWithError("the file could not be made");
  // The decoders take the dimensions from the file and are not told the buffer's size, so the file
  // must be one made at kWidth x kHeight.
  std::vector<std::uint8_t> pixels(kPictureBytes, 0xFF);  // every page touched before the runs
  for (auto _ : state) {
    if (!decode(file.path(), pixels.data())) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPictureBytes));
}

void runVelmora(benchmark::State& state, const BenchFile& file) {
  if (!file.made()) return state.SkipWithError("the file could not be made");
  const QString path = QString::fromStdString(file.path());
  for (auto _ : state) {
    // Destroyed at the end of each iteration, inside the timed part, so releasing the result
    // counts too, whereas runPlain reuses one buffer.
    const PictureLoad load = loadPictureFile(path);
    if (!load.ok()) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(load.picture.pixels());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPictureBytes));
}

void BM_Memcpy(benchmark::State& state) { runMemcpyBaseline(state, kPictureBytes); }
void BM_JpegPlainLibjpegTurbo(benchmark::State& state) { runPlain(state, photoJpeg(), plainJpegDecode); }
void BM_JpegVelmora(benchmark::State& state) { runVelmora(state, photoJpeg()); }
void BM_PngPlainLibpng(benchmark::State& state) { runPlain(state, photoPng(), plainPngDecode); }
void BM_PngVelmora(benchmark::State& state) { runVelmora(state, photoPng()); }

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegPlainLibjpegTurbo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegVelmora)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngPlainLibpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngVelmora)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench
