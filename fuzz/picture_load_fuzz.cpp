// Any bytes handed to the picture loader: a picture within the size limit, or a reason. The
// same bytes opened as a file, where a bitmap is read a stretch of rows at a time, give the
// same outcome.
#include "fuzz_support.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/picture_limits.h"
#include "support/pixel_compare.h"

using namespace velmora;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const PictureLoad load = decodePicture(fuzz::bytesOf(data, size));
  if (load.ok()) {
    if (load.picture.isEmpty()) fuzz::fail("a load that succeeds gives no picture");
    if (!fitsPictureLimit(load.picture.width(), load.picture.height())) fuzz::fail("a picture over the size limit");
  } else if (!load.picture.isEmpty() || !load.error.endsWith(QLatin1Char('.'))) {
    fuzz::fail("a failed load keeps a picture or gives no complete reason");
  }

  const QString file = fuzz::scratchPath(QStringLiteral("picture"));
  fuzz::writeScratchFile(file, {data, size});
  const PictureLoad fromFile = loadPictureFile(file);
  if (fromFile.error != load.error || !testing::samePicture(fromFile.picture, load.picture)) {
    fuzz::fail("the file loads differently from its bytes");
  }
  return 0;
}
