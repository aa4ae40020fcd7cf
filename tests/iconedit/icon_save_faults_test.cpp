#include <gtest/gtest.h>

#include "icon_grid_cells.h"
#include "iconedit/icon_files.h"
#include "support/save_faults.h"

namespace velmora {
namespace {

using test::SaveFault;
using testing::DialogAnswer;

class IconSaveFault : public ::testing::TestWithParam<SaveFault> {};

// The user is told which file failed and why, the old file is kept, and the grid stays unsaved.
TEST_P(IconSaveFault, WarnsWithTheNameAndReasonAndKeepsTheOldFile) {
  test::expectToldAndKept(test::saveUnderFault(GetParam(), [](const QString& path) {
    testing::IconFixture f;
    f.scripted.dialog.answers = {DialogAnswer::file(path)};
    const bool saved = saveIconAs(f.context);
    return test::warningReport(saved, f.scripted.messageBox.warnings, path);
  }));
}

INSTANTIATE_TEST_SUITE_P(AllFaults, IconSaveFault, ::testing::ValuesIn(test::allSaveFaults()),
                         [](const auto& info) { return test::saveFaultName(info.param); });

}  // namespace
}  // namespace velmora
