// What opening a picture file costs, against what the file's data can hold. Built apart (see
// VELMORA_FUZZ_COST), without sanitizers and with the real size limit, so that the time and the
// memory measured are the program's own at the sizes users meet. Fed inputs well past 64 KB.
//
// The pixels a file can hold are the fewer of those its head declares (where the head tells) and
// 8256 for each byte it has: deflate yields at most 1032 bytes a byte, at one bit a pixel, the
// densest of the formats we read; any file may cost the small picture the loader allows whatever
// its data (kPixelsAnyFileMayCost). Opening it fails this target when
//  - the resident memory grows by more than 1.3 times those pixels at 4 bytes each, plus 32 MB
//    (a GIF, 2.3 times: Qt's reader makes the whole picture before it is copied into our bands),
//  - the CPU time passes 0.25 s, plus 20 ns a byte of the file, plus 100 ns a pixel it holds.
// So a tiny file declaring a huge picture must be refused or decoded at the cost of its data,
// a long file with a small picture must not be read whole, and a lawful large picture may
// cost itself and a little more.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/declared_picture_size.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/picture_file_kind.h"
#include "platform/pictures/picture_limits.h"

using namespace velmora;

namespace {

constexpr std::int64_t kPixelsPerByte = 8256;
constexpr double kMemoryPerPixel = 1.3 * 4;
constexpr double kMemoryPerPixelReadByQt = 2.3 * 4;
constexpr std::int64_t kMemorySlack = std::int64_t{32} << 20;
constexpr double kSecondsSlack = 0.25;
constexpr double kSecondsPerByte = 20e-9;
constexpr double kSecondsPerPixel = 100e-9;

[[noreturn]] void fail(const char* what, double measured, double bound) {
  std::fprintf(stderr, "cost check failed: %s: %.3f where %.3f is allowed\n", what, measured, bound);
  std::abort();
}

// A size over the limit declares nothing the loader will make; one it does not tell, the most.
std::int64_t pixelsWithin(std::int64_t width, std::int64_t height) {
  return fitsPictureLimit(width, height) ? width * height : kMaxPicturePixels;
}

std::int64_t declaredPixels(std::span<const std::uint8_t> bytes) {
  if (pictureFileKind(bytes) == PictureFileKind::Bmp) {
    const DibHeaderRead bmp = readBmpHeader(ByteReader(bytes));
    if (bmp.error.isEmpty()) return pixelsWithin(bmp.header.width, bmp.header.height);
  } else if (const auto declared = declaredPictureSize(bytes)) {
    return pixelsWithin(declared->width, declared->height);
  }
  return kMaxPicturePixels;
}

// From /proc/self/status, in bytes.
std::int64_t statusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::atoll(line.c_str() + prefix.size()) * 1024;
  }
  return 0;
}

// Sets the peak resident size back to the present one.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

QString scratchFile() {
  static const QString path = QDir::temp().filePath(QStringLiteral("velmora-cost-%1.picture").arg(getpid()));
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static int argc = 1;
  static char name[] = "velmora-cost";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // Qt's reader plugins need it
  (void)app;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    QFile file(scratchFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  const std::span<const std::uint8_t> bytes(data, size);
  // However little a file holds, the loader lets it cost a picture of kPixelsAnyFileMayCost.
  const std::int64_t byData = std::max(std::int64_t(size) * kPixelsPerByte, std::int64_t(kPixelsAnyFileMayCost));
  const std::int64_t held = std::min({declaredPixels(bytes), byData, kMaxPicturePixels});

  resetPeakMemory();
  const std::int64_t residentBefore = statusBytes("VmRSS");
  const double started = cpuSeconds();
  loadPictureFile(scratchFile());
  const double seconds = cpuSeconds() - started;
  const std::int64_t grown = statusBytes("VmHWM") - residentBefore;

  const bool readByQt = pictureFileKind(bytes) == PictureFileKind::Gif;
  const double memoryBound = double(kMemorySlack) + (readByQt ? kMemoryPerPixelReadByQt : kMemoryPerPixel) * double(held);
  if (double(grown) > memoryBound) fail("memory grown (MB)", double(grown) / (1 << 20), memoryBound / (1 << 20));
  const double timeBound = kSecondsSlack + kSecondsPerByte * double(size) + kSecondsPerPixel * double(held);
  if (seconds > timeBound) fail("CPU time (s)", seconds, timeBound);
  return 0;
}
