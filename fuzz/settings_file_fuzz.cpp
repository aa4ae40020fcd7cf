// Any bytes as "velmora.ini" at start-up: every setting lands within its range (the spray's two
// are any 16-bit numbers, kept as read), and the file that exit then writes reads back to the
// very same file.
#include "commands/pen_width.h"
#include "fresh_main.h"
#include "fuzz_support.h"
#include "lifecycle/exit_sequence.h"
#include "lifecycle/startup.h"

#include <QFile>

using namespace velmora;

namespace {

QByteArray settingsWrittenAfterStart(const QString& settingsFile) {
  testing::MainFixture& f = fuzz::freshMain();
  startUp(f.context, {}, {settingsFile, fuzz::scratchPath(QStringLiteral("no-stamp.dat"))});
  const DrawingSurface& canvas = f.surfaces.canvas;
  if (canvas.penWidth() < kMinPenWidth || canvas.penWidth() > kMaxPenWidth) fuzz::fail("pen width out of range");
  if (int(canvas.fillStyle()) < 0 || int(canvas.fillStyle()) >= kFillStyleCount || canvas.fillStyle() != f.surfaces.mirror.fillStyle()) {
    fuzz::fail("fill style out of range or canvas and mirror differ");
  }
  const QString written = fuzz::scratchPath(QStringLiteral("written.ini"));
  writeSettingsFiles(f.context, {written, fuzz::scratchPath(QStringLiteral("written-stamp.dat"))});
  QFile file(written);
  if (!file.open(QIODevice::ReadOnly)) fuzz::fail("exit wrote no settings file");
  return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString input = fuzz::scratchPath(QStringLiteral("velmora.ini"));
  fuzz::writeScratchFile(input, {data, size});
  const QByteArray first = settingsWrittenAfterStart(input);
  const QString again = fuzz::scratchPath(QStringLiteral("again.ini"));
  fuzz::writeScratchFile(again, {reinterpret_cast<const std::uint8_t*>(first.constData()), std::size_t(first.size())});
  if (settingsWrittenAfterStart(again) != first) fuzz::fail("the settings file does not read back to itself");
  return 0;
}
