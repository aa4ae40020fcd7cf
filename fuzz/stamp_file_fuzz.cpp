// Any bytes as "stamp.dat" at start-up: the stamp is the built-in one or a picture within the
// stamp bound, and the stamp file exit writes loads back to the same pixels; a file that was
// not taken is not written over.
#include "fresh_main.h"
#include "fuzz_support.h"
#include "lifecycle/exit_sequence.h"
#include "lifecycle/startup.h"
#include "support/pixel_compare.h"
#include "platform/pictures/picture_limits.h"

#include <algorithm>

#include <QFile>

using namespace velmora;

namespace {

Picture stampAfterStart(const QString& stampFile) {
  testing::MainFixture& f = fuzz::freshMain();
  startUp(f.context, {}, {fuzz::scratchPath(QStringLiteral("no-settings.ini")), stampFile});
  return f.surfaces.stampicon;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString input = fuzz::scratchPath(QStringLiteral("stamp.dat"));
  fuzz::writeScratchFile(input, {data, size});
  testing::MainFixture& f = fuzz::freshMain();
  startUp(f.context, {}, {fuzz::scratchPath(QStringLiteral("no-settings.ini")), input});
  const Picture stamp = f.surfaces.stampicon;
  if (stamp.isEmpty() || !kStampLimit.fits(stamp.width(), stamp.height())) fuzz::fail("no stamp, or one over the bound");

  const QString written = fuzz::scratchPath(QStringLiteral("written-stamp.dat"));
  QFile::remove(written);
  if (f.state.stampFileKept) {
    writeSettingsFiles(f.context, {fuzz::scratchPath(QStringLiteral("written.ini")), written});
    if (QFile::exists(written)) fuzz::fail("a stamp file that was not taken is written over at exit");
    return 0;
  }
  writeSettingsFiles(f.context, {fuzz::scratchPath(QStringLiteral("written.ini")), written});
  if (!testing::samePicture(stampAfterStart(written), stamp)) fuzz::fail("the stamp written at exit loads back different");
  return 0;
}
