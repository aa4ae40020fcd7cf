#include "support/scripted_services.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// The doubles stand in for the user in every window test, so they must keep the common
// dialog's contract as Qt's dialogs do, and complain when a test's script and the code disagree.

namespace velmora::testing {
namespace {

TEST(ScriptedCommonDialogTest, ConfirmStoresTheChoiceAndCancelKeepsEverything) {
  ScriptedCommonDialog dialog;
  dialog.filter = QStringLiteral("BITMAPS (*.bmp)|*.bmp|ICONS (*.ico)|*.ico");
  dialog.filterIndex = 2;
  dialog.answers = {DialogAnswer::file(QStringLiteral("/tmp/a.bmp")), DialogAnswer::cancel(),
                    DialogAnswer::colour(kRed), DialogAnswer::print(3)};

  EXPECT_TRUE(dialog.showSave());
  EXPECT_EQ(dialog.fileName, QStringLiteral("/tmp/a.bmp"));
  EXPECT_EQ(dialog.filterIndex, 2);  // the entry shown was left as it was

  EXPECT_FALSE(dialog.showOpen());
  EXPECT_EQ(dialog.fileName, QStringLiteral("/tmp/a.bmp"));

  EXPECT_TRUE(dialog.showColour());
  EXPECT_EQ(dialog.colour, kRed);
  EXPECT_TRUE(dialog.showPrinter());
  EXPECT_EQ(dialog.copies, 3);

  ASSERT_EQ(dialog.shown.size(), 4u);
  EXPECT_EQ(dialog.shown[0].kind, DialogKind::Save);
  EXPECT_EQ(dialog.shown[0].fileName, QString());
  EXPECT_EQ(dialog.shown[1].kind, DialogKind::Open);
  EXPECT_EQ(dialog.shown[1].fileName, QStringLiteral("/tmp/a.bmp"));
  EXPECT_EQ(dialog.shown[1].filterIndex, 2);
}

TEST(ScriptedServicesTest, ScriptsThatDontMatchTheCodeFailTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedCommonDialog dialog;
        EXPECT_FALSE(dialog.showOpen());
      },
      "no answer scripted");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedCommonDialog dialog;
        dialog.answers = {DialogAnswer::colour(kBlue)};
        EXPECT_FALSE(dialog.showFont());
        EXPECT_EQ(dialog.font, FontAttributes());
      },
      "does not fit the Font dialog");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedInputBox input;
        input.answers = {QStringLiteral("never asked")};
      },
      "were not used");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedRandom random;
        random.values = {0.25};
        random.next();
        random.next();
      },
      "only 1 scripted");
}

TEST(ScriptedRandomTest, CyclesWhenAsked) {
  ScriptedRandom random;
  random.values = {0.1, 0.2};
  random.cycle = true;
  for (double expected : {0.1, 0.2, 0.1}) EXPECT_EQ(random.next(), expected);
  EXPECT_EQ(random.drawCount(), 3u);
}

}  // namespace
}  // namespace velmora::testing
