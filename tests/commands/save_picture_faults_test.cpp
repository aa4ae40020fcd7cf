#include <gtest/gtest.h>

#include "commands/save_picture.h"
#include "support/main_fixture.h"
#include "support/save_faults.h"

namespace velmora {
namespace {

using test::SaveFault;
using testing::DialogAnswer;
using testing::MainFixture;

class SavePictureFault : public ::testing::TestWithParam<SaveFault> {};

// The user is told which file failed and why, the old file is kept, and the editor goes on
// with its picture unsaved.
TEST_P(SavePictureFault, WarnsWithTheNameAndReasonAndKeepsTheOldFile) {
  test::expectToldAndKept(test::saveUnderFault(GetParam(), [](const QString& path) {
    MainFixture f;
    f.surfaces.mirror.resize(60, 40);
    f.scripted.dialog.answers = {DialogAnswer::file(path)};
    const bool saved = savePictureAs(f.context);
    return test::warningReport(saved, f.scripted.messageBox.warnings, path);
  }));
}

INSTANTIATE_TEST_SUITE_P(AllFaults, SavePictureFault, ::testing::ValuesIn(test::allSaveFaults()),
                         [](const auto& info) { return test::saveFaultName(info.param); });

}  // namespace
}  // namespace velmora
