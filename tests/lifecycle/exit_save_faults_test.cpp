#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "lifecycle/exit_sequence.h"
#include "support/main_fixture.h"
#include "support/save_faults.h"

namespace velmora {
namespace {

using test::SaveFault;
using testing::MainFixture;

class ExitSaveFault : public ::testing::TestWithParam<SaveFault> {};

// Exit writes both files whole or not at all: one that cannot be written keeps its old
// content, and the program ends all the same, as the user asked.
TEST_P(ExitSaveFault, TheFileKeepsItsOldContentAndTheProgramEnds) {
  for (const bool settingsFileFails : {true, false}) {
    SCOPED_TRACE(settingsFileFails ? "velmora.ini" : "stamp.dat");
    const test::SaveUnderFault outcome = test::saveUnderFault(GetParam(), [settingsFileFails](const QString& path) {
      QTemporaryDir elsewhere;
      const QString other = elsewhere.filePath(QStringLiteral("other"));
      const SettingsPaths paths = settingsFileFails ? SettingsPaths{path, other} : SettingsPaths{other, path};
      MainFixture f;
      f.scripted.messageBox.answers = {MessageAnswer::No};
      return runExit(f.context, paths) == ExitOutcome::Quit ? QStringLiteral("ended") : QStringLiteral("stayed");
    });
    EXPECT_EQ(outcome.report, QStringLiteral("ended"));
    EXPECT_TRUE(outcome.oldFileIntact);
    EXPECT_TRUE(outcome.nothingLeftBehind);
  }
}

INSTANTIATE_TEST_SUITE_P(AllFaults, ExitSaveFault, ::testing::ValuesIn(test::allSaveFaults()),
                         [](const auto& info) { return test::saveFaultName(info.param); });

}  // namespace
}  // namespace velmora
