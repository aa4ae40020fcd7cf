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
  const test::SaveUnderFault outcome = test::saveUnderFault(GetParam(), [](const QString& path) {
    testing::IconFixture f;
    f.scripted.dialog.answers = {DialogAnswer::file(path)};
    const bool saved = saveIconAs(f.context);
    const auto& warnings = f.scripted.messageBox.warnings;
    if (saved || warnings.size() != 1) return QStringLiteral("saved, or not one warning");
    return warnings[0].contains(path) ? warnings[0] : QStringLiteral("the warning does not name the file");
  });
  EXPECT_TRUE(outcome.report.contains(outcome.expectedReason)) << outcome.report.toStdString();
  EXPECT_TRUE(outcome.oldFileIntact);
  EXPECT_TRUE(outcome.nothingLeftBehind);
}

INSTANTIATE_TEST_SUITE_P(AllFaults, IconSaveFault, ::testing::ValuesIn(test::allSaveFaults()),
                         [](const auto& info) { return test::saveFaultName(info.param); });

}  // namespace
}  // namespace velmora
