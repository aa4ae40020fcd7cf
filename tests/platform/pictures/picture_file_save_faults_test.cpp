#include <gtest/gtest.h>

#include "platform/pictures/picture_file.h"
#include "platform/raster/pixel_buffer.h"
#include "support/save_faults.h"

namespace velmora {
namespace {

using test::SaveFault;

class PictureFileSaveFault : public ::testing::TestWithParam<SaveFault> {};

// Whatever stops the write, the old file stays byte for byte, nothing is left beside it, and
// the reason is the system's own ("No space left on device", not "Unknown error").
TEST_P(PictureFileSaveFault, KeepsTheOldFileAndNamesTheSystemsReason) {
  const auto pixels = PixelBuffer::filled(40, 30, 0xFF336699u);
  for (const Picture& picture : {Picture::bitmap(pixels), Picture::icon(pixels)}) {
    SCOPED_TRACE(picture.isIcon() ? "icon" : "bitmap");
    test::expectToldAndKept(
        test::saveUnderFault(GetParam(), [&picture](const QString& path) { return savePictureFile(picture, path).error; }));
  }
}

INSTANTIATE_TEST_SUITE_P(AllFaults, PictureFileSaveFault, ::testing::ValuesIn(test::allSaveFaults()),
                         [](const auto& info) { return test::saveFaultName(info.param); });

}  // namespace
}  // namespace velmora
