// Picture data another program puts on the clipboard, read as Paste reads it: the input's first
// byte picks the image type it is offered as, the rest is the data. The outcome is the picture
// loader's: a bitmap within the size limit, or a complete reason and no picture.
#include <QMimeData>

#include "fuzz_support.h"
#include "platform/pictures/picture_limits.h"
#include "platform/qt/clipboard_picture.h"

using namespace velmora;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QStringList& types = clipboardPictureTypes();
  const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
  QMimeData offered;
  offered.setData(types[data[0] % types.size()], bytes);

  const PictureLoad load = clipboardPicture(offered);
  if (load.ok()) {
    if (load.picture.isEmpty() || load.picture.isIcon()) fuzz::fail("a pasted picture that is not a bitmap");
    if (!fitsPictureLimit(load.picture.width(), load.picture.height())) fuzz::fail("a pasted picture over the limit");
  } else if (!load.picture.isEmpty() || !load.error.endsWith(QLatin1Char('.'))) {
    fuzz::fail("a refused paste keeps a picture or gives no complete reason");
  }
  if (load.error != decodePicture(bytes).error) fuzz::fail("the clipboard is judged apart from the loader");
  return 0;
}
