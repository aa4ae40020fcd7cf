/*
 * Times saving and loading a 4000 x 3000 picture as a BMP file, with a memcpy of the same number
 * of bytes as the yardstick. The save case writes one generated picture to the same path over and
 * over; the load case writes it once, untimed, and reads it back in each iteration. Both remove
 * the file at the end, so neither depends on the other having run.
 */
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include "platform/pictures/picture_file.h"
#include "support/memcpy_baseline.h"

namespace velmora::bench {
namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr std::size_t kPictureBytes = std::size_t(kWidth) * kHeight * sizeof(Pixel);

// Files go to memory-backed storage where there is one, so the disk does not blur the figures.
QString benchFilePath() {
  const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  return QStringLiteral("%1/velmora_picture_file_bench_%2.bmp").arg(folder).arg(getpid());
}

Picture benchPicture() {
  auto pixels = PixelBuffer::create(kWidth, kHeight);
  // The terms are ORed without masking, so larger values reach into the next byte: at y = 100, 300
  // << 8 is 0x12C00, which also sets bit 16. Expect varied pixels, not exact colour ramps.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels->writableRow(y)[x] = kOpaque | Pixel(x * 7) << 16 | Pixel(y * 3) << 8 | Pixel(x ^ y);
  return Picture::bitmap(std::move(pixels));
}

void BM_Memcpy(benchmark::State& state) { runMemcpyBaseline(state, kPictureBytes); }

void BM_SaveBmp(benchmark::State& state) {
  const Picture picture = benchPicture();
  const QString path = benchFilePath();
  for (auto _ : state) {
    if (!saveBitmapFile(picture, path).ok()) state.SkipWithError("save failed");
  }
  QFile::remove(path);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPictureBytes));
}

void BM_LoadBmp(benchmark::State& state) {
  const QString path = benchFilePath();
  if (!saveBitmapFile(benchPicture(), path).ok()) state.SkipWithError("save failed");
  for (auto _ : state) {
    const PictureLoad load = loadPictureFile(path);
    if (!load.ok()) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(load.picture.pixels());
  }
  QFile::remove(path);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPictureBytes));
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBmp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBmp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

BENCHMARK_MAIN();
